// Between the design state and the project record: filling a record for saving, and applying
// a read (and already checked) record to the design state. The window mirrors its controls
// itself after applying.
#pragma once

#include <string>

#include "files/project_record.h"
#include "model/design_state.h"

namespace lodrex {

// The record of the present design. The project name and identification come from the
// window's two text boxes, which may be ahead of the state's copies.
ProjectRecord fill_project_record(const DesignState& s, const std::string& project_text,
                                  const std::string& identification_text);

// Copies every stored field into the state, in the order opening uses. Sets `loading`; the
// recalculation that follows clears it. The record must have passed validate_project_record.
void apply_project_record(DesignState& s, const ProjectRecord& record);

}  // namespace lodrex
