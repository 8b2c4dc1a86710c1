#include "design/open_design.h"

#include "files/record_state.h"

namespace lodrex {

void prepare_new_design(DesignState& s) {
    s.loading = true;
    apply_new_project_defaults(s);
}

void start_design(DesignState& s, SpacingTable& table) {
    prepare_new_design(s);
    recalculate_design(s, table);
}

RecalcOutcome open_record(DesignState& s, SpacingTable& table, const ProjectRecord& record) {
    apply_project_record(s, record);
    return recalculate_design(s, table);
}

RecalcOutcome open_design(DesignState& s, SpacingTable& table, const ProjectRecord& record) {
    start_design(s, table);
    return open_record(s, table, record);
}

}  // namespace lodrex
