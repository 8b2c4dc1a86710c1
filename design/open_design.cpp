/*
 * Opens a design in two calculation passes: new-project defaults or a project record are applied
 * with the loading flag set, and recalculate_design runs after each. open_design runs start-up
 * before the record.
 */
#include "design/open_design.h"

#include "files/record_state.h"

namespace lodrex {

void prepare_new_design(DesignState& s) {
    s.loading = true;
    s.file_title = new_file_title(s.language);
    apply_new_project_defaults(s);
}

void take_record(DesignState& s, const ProjectRecord& record) {
    s.loading = true;
    apply_project_record(s, record);
}

void start_design(DesignState& s, SpacingTable& table) {
    prepare_new_design(s);
    recalculate_design(s, table);
}

RecalcOutcome open_record(DesignState& s, SpacingTable& table, const ProjectRecord& record) {
    take_record(s, record);
    return recalculate_design(s, table);
}

RecalcOutcome open_design(DesignState& s, SpacingTable& table, const ProjectRecord& record) {
    // The first pass's outcome is dropped, so only the record's pass is returned.
    start_design(s, table);
    return open_record(s, table, record);
}

}  // namespace lodrex
