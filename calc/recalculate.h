// The calculation pass: every computing step of a recalculation, in order, on the design state
// and the spacing table. It touches no window and shows no message; it tells the caller how far
// it got, and the window decides what to show.
#pragma once

#include "spacing/spacing_table.h"
#include "model/design_state.h"

namespace lodrex {

enum class RecalcOutcome {
    done,  // every step ran
    refused_combination,  // the connector cannot be combined with the bolt; stopped early
    zero_dimension,  // a section dimension is exactly 0; stopped early
};

// Steps that do not run (after a refusal, connector values without connectors, the splitting
// check while manual he is on) leave their fields as they were. loading is false afterwards.
// A splitting capacity without a real value (he not inside the member's depth) is NaN in f90_rd
// and splitting_ratio; readers show such a value empty.
RecalcOutcome recalculate_design(DesignState& s, SpacingTable& table);

// The splitting check with a hand-entered he (the manual-he box). Checks the value first;
// returns the refusal or runs the check on the splitting member with he = he_manual_value.
// above_edge_limit: he fits in the member but leaves less than the least unloaded edge
// distance (manual_he_limit).
enum class ManualHeOutcome { done, not_positive, above_depth, above_edge_limit };
ManualHeOutcome run_manual_he_check(DesignState& s, float he_value);

}  // namespace lodrex
