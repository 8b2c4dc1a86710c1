// The calculation pass: every computing step of a recalculation, in order, on the design state
// and the spacing table. It touches no window and shows no message; it tells the caller how far
// it got, and the window decides what to show.
#pragma once

#include "geometry/spacing_table.h"
#include "model/design_state.h"

namespace lodrex {

enum class RecalcOutcome {
    done,                 // every step ran
    refused_combination,  // the connector cannot be combined with the bolt; stopped early
    zero_dimension,       // a section dimension is exactly 0; stopped early
};

RecalcOutcome recalculate_design(DesignState& s, SpacingTable& table);

// The splitting check with a hand-entered he (the manual-he box). Checks the value first;
// returns the refusal or runs the check on the splitting member with he = he_manual_value.
enum class ManualHeOutcome { done, not_positive, above_depth };
ManualHeOutcome run_manual_he_check(DesignState& s, float he_value);

}  // namespace lodrex
