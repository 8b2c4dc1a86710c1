/*
 * Turns the results of a finished calculation pass into a Verdict with one failed flag per
 * DesignCheck, indexed by the enum's value. Utilisation and splitting read the ratios already
 * stored in the state. The two depth checks ask the spacing rules whether the bolts fit each
 * member, and the connectors too when they are used. passes and failing read the flags back, and
 * check_key gives each check a fixed text name.
 */
#include "calc/verdict.h"

#include <algorithm>

#include "calc/connector_capacity.h"
#include "calc/splitting.h"

namespace lodrex {

bool Verdict::passes() const {
    return std::none_of(failed.begin(), failed.end(), [](bool f) { return f; });
}

std::vector<DesignCheck> Verdict::failing() const {
    std::vector<DesignCheck> out;
    for (int i = 0; i < kDesignCheckCount; ++i)
        if (failed[i]) out.push_back(static_cast<DesignCheck>(i));
    return out;
}

// Written so that a value without meaning (NaN) fails.
bool utilisation_passes(const DesignState& s) { return s.utilisation <= 1.0f; }

Verdict judge_design(const DesignState& s, const SpacingTable& table) {
    Verdict v;
    v.failed[static_cast<int>(DesignCheck::utilisation)] = !utilisation_passes(s);
    v.failed[static_cast<int>(DesignCheck::splitting)] = !splitting_passes(s);
    bool fits_1 = member_1_fits(s, table, Fastener::bolt);
    bool fits_2 = member_2_fits(s, table, Fastener::bolt);
    // A member fits only when both the bolts and the connectors fit; && skips the connector query
    // once the bolt check has failed.
    if (s.with_connectors) {
        fits_1 = fits_1 && member_1_fits(s, table, Fastener::connector);
        fits_2 = fits_2 && member_2_fits(s, table, Fastener::connector);
    }
    v.failed[static_cast<int>(DesignCheck::depth_member_1)] = !fits_1;
    v.failed[static_cast<int>(DesignCheck::depth_member_2)] = !fits_2;
    if (s.with_connectors) {
        const auto t = connector_thickness(s);
        // A missing thickness answer counts as a failure. Without connectors this flag keeps its
        // zero-initialised false.
        v.failed[static_cast<int>(DesignCheck::connector_thickness)] = !(t && t->fits());
    }
    return v;
}

const char* check_key(DesignCheck check) {
    switch (check) {
        case DesignCheck::utilisation: return "utilisation";
        case DesignCheck::splitting: return "splitting";
        case DesignCheck::depth_member_1: return "depth_member_1";
        case DesignCheck::depth_member_2: return "depth_member_2";
        case DesignCheck::connector_thickness: return "connector_thickness";
    }
    // Reached only for a value outside the named cases, which gets an empty key.
    return "";
}

}  // namespace lodrex
