/*
 * Picks the layout code and copies its row data for the effective number of fasteners. row_data
 * looks the layout up by layout_code, so choose_layout must run first.
 */
#include "calc/layout_selection.h"

#include "spacing/layouts.h"

namespace lodrex {

void choose_layout(DesignState& s) {
    if (const Layout* l = find_layout(s.connection_type, s.bolt_count, s.layout_alt)) s.layout_code = l->code;
}

void row_data(DesignState& s, const SpacingTable& table) {
    // Cleared first, so a missing layout or spacing row leaves nef off.
    s.nef_applies = false;
    const Layout* l = find_layout(s.layout_code);
    if (!l || l->rows == 0) return;
    const SpacingRow* spacing = table.row(l->nef_row);
    if (!spacing) return;
    s.nef_spacing = spacing->bolt_min;
    s.rows = static_cast<std::int16_t>(l->rows);
    s.fasteners_per_row = static_cast<std::int16_t>(l->per_row);
    s.nef_applies = true;
}

}  // namespace lodrex

namespace lodrex {

bool chosen_spacing_applies(const DesignState& s) {
    const Layout* l = find_layout(s.layout_code);
    return s.nef_applies && l != nullptr && spacing_is_chosen(*l);
}

}  // namespace lodrex
