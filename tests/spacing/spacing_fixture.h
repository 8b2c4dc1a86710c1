// Builds the design state of one layout for the geometry tests.
#pragma once

#include <string>
#include <string_view>

#include "spacing/layouts.h"
#include "spacing/spacing_rules.h"
#include "spacing/spacing_table.h"
#include "tests/enum_names.h"
#include "model/design_state.h"

namespace lodrex::test {

// Defaults used by every geometry test unless a case overrides them: d 20, D 62, alpha 25 and a
// compressive load of 10.
struct Inputs {
    float d = 20;  // bolt diameter
    float D = 62;  // connector diameter
    float alpha = 25;  // degrees
    float load = 10;  // > 0 compression
    int spacing_index = 0;
};

// Fills only the fields the spacing computation reads. An unknown code returns a default state.
inline DesignState state_for(std::string_view code, const Inputs& in = {}) {
    DesignState s;
    const Layout* layout = find_layout(code);
    if (layout == nullptr) return s;
    // The shear code's first character is the layout's connection type; the rest is always ".1".
    s.shear_code = std::to_string(layout->type) + ".1";
    s.connection_type = static_cast<std::int16_t>(layout->type);
    s.bolt_count = static_cast<std::int16_t>(layout->bolt_count);
    s.layout_alt = layout_alt_of(*layout);
    s.bolt_diameter = in.d;
    s.connector_diameter = in.D;
    s.alpha = in.alpha;
    s.load_p = in.load;
    s.spacing_index = static_cast<std::int16_t>(in.spacing_index);
    s.language = Language::nor;
    return s;
}

// Computes the table from a fresh state, so no rows are left over from an earlier call.
inline SpacingTable table_for(std::string_view code, const Inputs& in = {}) {
    SpacingTable t;
    compute_spacing_table(state_for(code, in), t);
    return t;
}

}  // namespace lodrex::test
