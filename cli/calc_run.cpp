/*
 * Runs one project file through the same start-up and opening steps the window uses, and turns the
 * result into what the command line reports. calculate_project_file must run first: it fills the
 * CalcRun's record, state, spacing table and outcome, which every other function here only reads.
 * evaluate_checks maps the design verdict onto per-check flags. calc_exit_code and the two status
 * functions look at the outcome first, and only a finished calculation is judged.
 */
#include "cli/calc_run.h"

#include <cmath>

#include "calc/verdict.h"
#include "spacing/spacing_rules.h"

namespace lodrex {

std::optional<FileError> calculate_project_file(const std::filesystem::path& path, CalcRun& run) {
    auto read = read_project_file(path);
    // On a read error the run is left as it was: the record is not replaced and open_design is not
    // called.
    if (!read.ok()) return read.error;
    run.record = std::move(read.record);
    // open_design fills state and table from the record; its outcome tells whether anything was
    // computed.
    run.outcome = open_design(run.state, run.table, run.record);
    return std::nullopt;
}

Checks evaluate_checks(const CalcRun& run) {
    const Verdict v = judge_design(run.state, run.table);
    Checks c;
    c.utilisation_ok = !v.fails(DesignCheck::utilisation);
    // A splitting ratio without a value is reported as such, and fails.
    if (std::isfinite(run.state.splitting_ratio)) c.splitting_ok = !v.fails(DesignCheck::splitting);
    // Spacing is one verdict for both members: a failing depth check on either one fails it.
    c.spacing_ok = !v.fails(DesignCheck::depth_member_1) && !v.fails(DesignCheck::depth_member_2);
    c.connector_thickness_ok = !v.fails(DesignCheck::connector_thickness);
    c.all_pass = v.passes();
    return c;
}

int calc_exit_code(const CalcRun& run) {
    // A run that was not computed gets 2 without being judged, so checks never run on a state that
    // was not calculated.
    if (run.outcome != RecalcOutcome::done) return 2;
    return evaluate_checks(run).all_pass ? 0 : 1;
}

const char* status_name(RecalcOutcome outcome) {
    switch (outcome) {
        case RecalcOutcome::done: return "ok";
        case RecalcOutcome::refused_combination: return "refused_combination";
        case RecalcOutcome::zero_dimension: return "zero_dimension";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

std::string outcome_message(const CalcRun& run) {
    switch (run.outcome) {
        case RecalcOutcome::done: return {};
        case RecalcOutcome::refused_combination:
            // The window's own words for this refusal (in English whatever the file's language).
            return "Use larger connector or smaller bolt";
        case RecalcOutcome::zero_dimension: return "A section dimension is 0; nothing is calculated.";
    }
    return {};
}

}  // namespace lodrex
