// One headless calculation of a project file, exactly as the window would show it after
// starting and then opening the file, and the verdicts the command line reports.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "calc/recalculate.h"
#include "design/open_design.h"
#include "files/project_file.h"

namespace lodrex {

struct CalcRun {
    ProjectRecord record;  // as read from the file
    DesignState state;
    SpacingTable table;
    RecalcOutcome outcome = RecalcOutcome::done;
};

// Start-up, then the file: its record applied and the second pass. A file that cannot be used
// is returned as the error and nothing is calculated from it.
std::optional<FileError> calculate_project_file(const std::filesystem::path& path, CalcRun& run);

// The verdicts of judge_design as the command line reports them.
struct Checks {
    bool utilisation_ok = false;
    std::optional<bool> splitting_ok;  // empty when the splitting ratio has no finite value
    bool spacing_ok = false;  // bolt sums fit both members, connector sums too with connectors
    bool connector_thickness_ok = true;  // both members thick enough for the connector (true without)
    bool all_pass = false;  // judge_design: every check passes
};
Checks evaluate_checks(const CalcRun& run);

// 0 computed and every check passes, 1 computed and a check fails, 2 not computed.
int calc_exit_code(const CalcRun& run);

// "ok", "refused_combination" or "zero_dimension".
const char* status_name(RecalcOutcome outcome);
// Why nothing was computed, in English (as every command-line message); empty when it was.
std::string outcome_message(const CalcRun& run);

}  // namespace lodrex
