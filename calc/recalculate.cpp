#include "calc/recalculate.h"

namespace lodrex {

RecalcOutcome recalculate_design(DesignState& s, SpacingTable& table) {
    (void)s;
    table.reset();
    return RecalcOutcome::done;
}

ManualHeOutcome run_manual_he_check(DesignState& s, float he_value) {
    (void)s;
    (void)he_value;
    return ManualHeOutcome::done;
}

}  // namespace lodrex
