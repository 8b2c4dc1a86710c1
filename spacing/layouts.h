// The catalogue of bolt layouts: for each connection type, bolt count and (where offered)
// alternative, the layout code, the row data for the effective number of bolts, and the spacing
// rows that fix the splitting check's edge distance. One table, read by the calculation and the
// drawings alike.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/design_enums.h"

namespace lodrex {

struct Layout {
    const char* code;  // "t.n.a", five characters, e.g. "1.2.b" or "1.4. "
    int type;  // connection type 1..5
    int bolt_count;  // 1, 2, 3, 4 or 6
    char alt;  // 'a', 'b', or ' ' where the count has no alternative
    int rows;  // rows of fasteners along the load; 0 when there are none
    int per_row;  // fasteners in one row
    const char* nef_row;  // spacing row holding the spacing in the row ("" when rows == 0)
    const char* he_row_compression;  // spacing row subtracted from the depth for he (P > 0)
    const char* he_row_tension;  // the same under tension (P <= 0)
};

inline constexpr std::size_t kLayoutCount = 35;
std::span<const Layout> all_layouts();

// Whether the type offers an a/b choice for the bolt count.
bool has_alternatives(int type, int bolt_count);

// Selection used everywhere: "b" selects alternative b, anything else a, for counts with a
// choice; layout_alt is ignored otherwise. Nothing for an unknown type or count.
const Layout* find_layout(int type, int bolt_count, LayoutAlt layout_alt);
// The placing that selects the layout: b for the second alternative, a otherwise.
inline LayoutAlt layout_alt_of(const Layout& l) { return l.alt == 'b' ? LayoutAlt::b : LayoutAlt::a; }
const Layout* find_layout(std::string_view code);

// Layouts whose one row of fasteners lies at the angle alpha to the load ("1.2.a", "1.3.a",
// "3.2.a", "3.3.a"): the effective number is interpolated between the value along the grain and
// the full count across it, and the spacing in the row is the minimum along the grain.
bool row_at_angle(std::string_view code);
// Whether the layout has a row whose spacing the engineer chooses (the spacing list applies).
bool spacing_is_chosen(const Layout& l);

}  // namespace lodrex
