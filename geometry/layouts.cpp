/*
 * Holds a fixed table of 35 bolt layouts, keyed by connection type, bolt count and alternative
 * letter. find_layout resolves a layout either from those three inputs or from its five-character
 * code. has_alternatives decides whether the letter counts at all. spacing_is_chosen tells whether
 * a layout has a row spacing for the user to pick. The table and has_alternatives must agree, or a
 * lookup returns null.
 */
#include "geometry/layouts.h"

#include <array>

namespace lodrex {
namespace {

// code, type, count, alt, rows, per row, nef row, he row (compression), he row (tension).
// In "1.2.a", "1.3.a", "3.2.a" and "3.3.a" the one row lies along the grain of the other member, at
// the angle alpha to the load; its nef row is the in-row spacing, not a chosen one.
constexpr std::array<Layout, 35> kLayouts{{
    {"1.1. ", 1, 1, ' ', 0, 0, "", "b1", "b2"},
    {"1.2.a", 1, 2, 'a', 1, 2, "b3", "b1", "b2"},
    {"1.2.b", 1, 2, 'b', 1, 2, "a3", "b1", "b3"},
    {"1.3.a", 1, 3, 'a', 1, 3, "b3", "b1", "b2"},
    {"1.3.b", 1, 3, 'b', 1, 3, "a3", "b1", "b4"},
    {"1.4. ", 1, 4, ' ', 2, 2, "a4", "b1", "b3"},
    {"1.6. ", 1, 6, ' ', 3, 2, "a5", "b1", "b3"},
    {"2.1. ", 2, 1, ' ', 0, 0, "", "a2", "a1"},
    {"2.2. ", 2, 2, ' ', 1, 2, "b3", "a3", "a1"},
    {"2.3. ", 2, 3, ' ', 1, 3, "b3", "a4", "a1"},
    {"2.4. ", 2, 4, ' ', 2, 2, "b4", "a3", "a1"},
    {"2.6. ", 2, 6, ' ', 2, 3, "b4", "a4", "a1"},
    {"3.1. ", 3, 1, ' ', 0, 0, "", "a2", "a1"},
    {"3.2.a", 3, 2, 'a', 1, 2, "a3", "a2", "a1"},
    {"3.2.b", 3, 2, 'b', 1, 2, "b3", "a3", "a1"},
    {"3.3.a", 3, 3, 'a', 1, 3, "a3", "a2", "a1"},
    {"3.3.b", 3, 3, 'b', 1, 3, "b3", "a4", "a1"},
    {"3.4. ", 3, 4, ' ', 2, 2, "b4", "a3", "a1"},
    {"3.6. ", 3, 6, ' ', 2, 3, "b4", "a4", "a1"},
    {"4.1. ", 4, 1, ' ', 0, 0, "", "a2", "a1"},
    {"4.2.a", 4, 2, 'a', 0, 0, "", "a2", "a1"},
    {"4.2.b", 4, 2, 'b', 1, 2, "a2", "a3", "a1"},
    {"4.3.a", 4, 3, 'a', 0, 0, "", "a2", "a1"},
    {"4.3.b", 4, 3, 'b', 1, 3, "a2", "a4", "a1"},
    {"4.4. ", 4, 4, ' ', 2, 2, "a2", "a3", "a1"},
    {"4.6.a", 4, 6, 'a', 3, 2, "a2", "a3", "a1"},
    {"4.6.b", 4, 6, 'b', 2, 3, "a2", "a4", "a1"},
    {"5.1. ", 5, 1, ' ', 0, 0, "", "a1", "a2"},
    {"5.2.a", 5, 2, 'a', 0, 0, "", "a1", "a2"},
    {"5.2.b", 5, 2, 'b', 1, 2, "a2", "a1", "a3"},
    {"5.3.a", 5, 3, 'a', 0, 0, "", "a1", "a2"},
    {"5.3.b", 5, 3, 'b', 1, 3, "a2", "a1", "a4"},
    {"5.4. ", 5, 4, ' ', 2, 2, "a2", "a1", "a3"},
    {"5.6.a", 5, 6, 'a', 3, 2, "a2", "a1", "a3"},
    {"5.6.b", 5, 6, 'b', 2, 3, "a2", "a1", "a4"},
}};

}  // namespace

std::span<const Layout> all_layouts() { return kLayouts; }

// Matches the table: exactly these type and count pairs have both an a and a b row, and type 2 has
// none.
bool has_alternatives(int type, int bolt_count) {
    switch (type) {
        case 1:
        case 3: return bolt_count == 2 || bolt_count == 3;
        case 4:
        case 5: return bolt_count == 2 || bolt_count == 3 || bolt_count == 6;
        default: return false;
    }
}

const Layout* find_layout(int type, int bolt_count, std::string_view layout_alt) {
    // For example, type 4 with 6 bolts and alt "x" looks up "4.6.a", while type 2 with 4 bolts and
    // alt "b" looks up "2.4. ". A pair absent from the table, such as 5 bolts, gives null.
    const char alt = has_alternatives(type, bolt_count) ? (layout_alt == "b" ? 'b' : 'a') : ' ';
    for (const auto& l : kLayouts)
        if (l.type == type && l.bolt_count == bolt_count && l.alt == alt) return &l;
    return nullptr;
}

bool row_at_angle(std::string_view code) {
    return code == "1.2.a" || code == "1.3.a" || code == "3.2.a" || code == "3.3.a";
}

// False for layouts with no rows, such as "1.1. " or "4.2.a", and for the at-angle rows, so
// "1.2.a" gives false while "1.2.b" gives true.
bool spacing_is_chosen(const Layout& l) { return l.rows > 0 && !row_at_angle(l.code); }

// Codes without an alternative end in a space, so "1.1." without that space finds nothing.
const Layout* find_layout(std::string_view code) {
    for (const auto& l : kLayouts)
        if (code == l.code) return &l;
    return nullptr;
}

}  // namespace lodrex
