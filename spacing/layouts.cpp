/*
 * Holds the constant catalogue of bolt layouts and finds a layout by type, bolt count and
 * alternative, or by its five-character code. A three-level table of catalogue positions is built
 * as a constant from the catalogue, so each look-up is one array read; combinations without a
 * layout hold -1 and give nullptr. The numeric find_layout first decides whether the count offers
 * a/b, so the requested alternative is ignored where there is none.
 */
#include "spacing/layouts.h"

#include <array>

namespace lodrex {
namespace {

// code, type, count, alt, rows, per row, nef row, he row (compression), he row (tension).
// In "1.2.a", "1.3.a", "3.2.a" and "3.3.a" the one row lies along the grain of the other member, at
// the angle alpha to the load; its nef row is the in-row spacing, not a chosen one.
constexpr std::array<Layout, kLayoutCount> kLayouts{{
    {"1.1. ", 1, 1, ' ', 0, 0, "", "b1", "b2"},   {"1.2.a", 1, 2, 'a', 1, 2, "b3", "b1", "b2"},
    {"1.2.b", 1, 2, 'b', 1, 2, "a3", "b1", "b3"}, {"1.3.a", 1, 3, 'a', 1, 3, "b3", "b1", "b2"},
    {"1.3.b", 1, 3, 'b', 1, 3, "a3", "b1", "b4"}, {"1.4. ", 1, 4, ' ', 2, 2, "a4", "b1", "b3"},
    {"1.6. ", 1, 6, ' ', 3, 2, "a5", "b1", "b3"}, {"2.1. ", 2, 1, ' ', 0, 0, "", "a2", "a1"},
    {"2.2. ", 2, 2, ' ', 1, 2, "b3", "a3", "a1"}, {"2.3. ", 2, 3, ' ', 1, 3, "b3", "a4", "a1"},
    {"2.4. ", 2, 4, ' ', 2, 2, "b4", "a3", "a1"}, {"2.6. ", 2, 6, ' ', 2, 3, "b4", "a4", "a1"},
    {"3.1. ", 3, 1, ' ', 0, 0, "", "a2", "a1"},   {"3.2.a", 3, 2, 'a', 1, 2, "a3", "a2", "a1"},
    {"3.2.b", 3, 2, 'b', 1, 2, "b3", "a3", "a1"}, {"3.3.a", 3, 3, 'a', 1, 3, "a3", "a2", "a1"},
    {"3.3.b", 3, 3, 'b', 1, 3, "b3", "a4", "a1"}, {"3.4. ", 3, 4, ' ', 2, 2, "b4", "a3", "a1"},
    {"3.6. ", 3, 6, ' ', 2, 3, "b4", "a4", "a1"}, {"4.1. ", 4, 1, ' ', 0, 0, "", "a2", "a1"},
    {"4.2.a", 4, 2, 'a', 0, 0, "", "a2", "a1"},   {"4.2.b", 4, 2, 'b', 1, 2, "a2", "a3", "a1"},
    {"4.3.a", 4, 3, 'a', 0, 0, "", "a2", "a1"},   {"4.3.b", 4, 3, 'b', 1, 3, "a2", "a4", "a1"},
    {"4.4. ", 4, 4, ' ', 2, 2, "a2", "a3", "a1"}, {"4.6.a", 4, 6, 'a', 3, 2, "a2", "a3", "a1"},
    {"4.6.b", 4, 6, 'b', 2, 3, "a2", "a4", "a1"}, {"5.1. ", 5, 1, ' ', 0, 0, "", "a1", "a2"},
    {"5.2.a", 5, 2, 'a', 0, 0, "", "a1", "a2"},   {"5.2.b", 5, 2, 'b', 1, 2, "a2", "a1", "a3"},
    {"5.3.a", 5, 3, 'a', 0, 0, "", "a1", "a2"},   {"5.3.b", 5, 3, 'b', 1, 3, "a2", "a1", "a4"},
    {"5.4. ", 5, 4, ' ', 2, 2, "a2", "a1", "a3"}, {"5.6.a", 5, 6, 'a', 3, 2, "a2", "a1", "a3"},
    {"5.6.b", 5, 6, 'b', 2, 3, "a2", "a1", "a4"},
}};

// The catalogue by type, bolt count and alternative, so that a look-up is one index.
constexpr int count_slot(int bolt_count) {
    // Maps the five allowed bolt counts to slots 0..4, e.g. 6 to 4; any other count, such as 5,
    // gives -1 and so no layout.
    switch (bolt_count) {
        case 1: return 0;
        case 2: return 1;
        case 3: return 2;
        case 4: return 3;
        case 6: return 4;
        default: return -1;
    }
}
constexpr int alt_slot(char alt) { return alt == ' ' ? 0 : alt == 'a' ? 1 : alt == 'b' ? 2 : -1; }

// Catalogue positions indexed by [type - 1][count slot][alt slot]; combinations without a layout
// keep -1. Every table entry must have a type 1..5 and a count and alternative that have slots,
// because the indexes are used unchecked here.
constexpr auto kLayoutPlaces = [] {
    std::array<std::array<std::array<int, 3>, 5>, 5> places{};
    for (auto& by_count : places)
        for (auto& by_alt : by_count) by_alt.fill(-1);
    for (std::size_t i = 0; i < kLayouts.size(); ++i) {
        const Layout& l = kLayouts[i];
        places[static_cast<std::size_t>(l.type - 1)][static_cast<std::size_t>(count_slot(l.bolt_count))]
              [static_cast<std::size_t>(alt_slot(l.alt))] = static_cast<int>(i);
    }
    return places;
}();

// find_layout(code) compares exactly five characters of l->code, so every code must be that long;
// the static_assert below holds this when the program is built.
constexpr bool codes_have_five_characters() {
    for (const Layout& l : kLayouts)
        if (std::string_view(l.code).size() != 5) return false;
    return true;
}
static_assert(codes_have_five_characters());

const Layout* layout_at(int type, int bolt_count, char alt) {
    const int c = count_slot(bolt_count), a = alt_slot(alt);
    if (type < 1 || type > 5 || c < 0 || a < 0) return nullptr;
    const int i =
        kLayoutPlaces[static_cast<std::size_t>(type - 1)][static_cast<std::size_t>(c)][static_cast<std::size_t>(a)];
    return i < 0 ? nullptr : &kLayouts[static_cast<std::size_t>(i)];
}

}  // namespace

std::span<const Layout> all_layouts() { return kLayouts; }

bool has_alternatives(int type, int bolt_count) {
    switch (type) {
        case 1:
        case 3: return bolt_count == 2 || bolt_count == 3;
        case 4:
        case 5: return bolt_count == 2 || bolt_count == 3 || bolt_count == 6;
        default: return false;
    }
}

const Layout* find_layout(int type, int bolt_count, LayoutAlt layout_alt) {
    // Where the count has no choice, the alternative is forced to ' '. For example, type 2 with 2
    // bolts finds "2.2. " for either LayoutAlt, while type 4 with 6 bolts finds "4.6.a" unless b
    // is asked for.
    const char alt = has_alternatives(type, bolt_count) ? (layout_alt == LayoutAlt::b ? 'b' : 'a') : ' ';
    return layout_at(type, bolt_count, alt);
}

bool row_at_angle(std::string_view code) {
    return code == "1.2.a" || code == "1.3.a" || code == "3.2.a" || code == "3.3.a";
}

// "1.2.b" has one row with a chosen spacing, "1.2.a" has its row at an angle and "1.1. " has no
// rows, so only the first gives true.
bool spacing_is_chosen(const Layout& l) { return l.rows > 0 && !row_at_angle(l.code); }

const Layout* find_layout(std::string_view code) {
    // "t.n.a": the type, the count and the alternative name the layout; the whole code must match.
    if (code.size() != 5) return nullptr;
    // The characters at positions 0 and 2 become numbers; a non-digit maps outside the accepted
    // ranges, so layout_at returns nullptr.
    const Layout* l = layout_at(code[0] - '0', code[2] - '0', code[4]);
    // The full comparison rejects codes whose separators differ, e.g. "1-2-b" reaches the "1.2.b"
    // slot but fails here.
    return l != nullptr && code == std::string_view(l->code, 5) ? l : nullptr;
}

}  // namespace lodrex
