// The one verdict on a calculated design: which checks fail. The window, the command line, the
// design search and the fuzzers all ask here, so they can never disagree.
#pragma once

#include <array>
#include <vector>

#include "spacing/spacing_rules.h"
#include "model/design_state.h"

namespace lodrex {

// The checks a design must pass.
enum class DesignCheck {
    utilisation,  // |P| / Rd <= 1; no value (a capacity below zero) fails
    splitting,  // splitting ratio <= 1; no value fails
    depth_member_1,  // the minimum distances stacked across member 1 fit in h1 (bolts, and connectors when used)
    depth_member_2,  // the same for member 2 and h2
    connector_thickness,  // with connectors: each member thick enough for the teeth; passes without
};
inline constexpr int kDesignCheckCount = 5;

struct Verdict {
    std::array<bool, kDesignCheckCount> failed{};

    bool fails(DesignCheck c) const { return failed[static_cast<int>(c)]; }
    bool passes() const;  // every check passes
    std::vector<DesignCheck> failing() const;  // the failing checks in DesignCheck order
};

// |P| / Rd <= 1; a value without meaning (NaN) fails.
bool utilisation_passes(const DesignState& s);

// The verdict on the results of a completed calculation pass (recalculate_design returned done).
Verdict judge_design(const DesignState& s, const SpacingTable& table);

// Stable key of a check ("utilisation", "splitting", "depth_member_1", "depth_member_2",
// "connector_thickness").
const char* check_key(DesignCheck check);

}  // namespace lodrex
