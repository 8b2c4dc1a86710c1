// Opening a design exactly as the window does: at start-up the new-project defaults and a first
// pass, then a project record applied and a second pass. The window runs the same steps with its
// own display around each pass; the command line, the design search and the fuzzers call these.
#pragma once

#include "calc/recalculate.h"
#include "files/project_record.h"
#include "spacing/spacing_rules.h"
#include "model/design_state.h"

namespace lodrex {

// The new-project defaults and file title in the state's language, the program setting the
// controls (loading).
void prepare_new_design(DesignState& s);

// A checked record applied to the inputs, the program setting the controls (loading). The
// caller recalculates.
void take_record(DesignState& s, const ProjectRecord& record);

// Start-up: prepare_new_design and the first pass.
void start_design(DesignState& s, SpacingTable& table);

// A record applied to a started design and the second pass.
RecalcOutcome open_record(DesignState& s, SpacingTable& table, const ProjectRecord& record);

// Start-up, then the record: what the window shows after starting and opening a file.
RecalcOutcome open_design(DesignState& s, SpacingTable& table, const ProjectRecord& record);

}  // namespace lodrex
