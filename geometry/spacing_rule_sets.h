// The minimum-spacing rule set of every bolt layout: which rule each named distance follows under
// compression and under tension, where a projected spacing takes its value from, the formula
// texts that differ from layout to layout, and the rows each member's depth sum adds up. Pure
// data; spacing_rules.cpp interprets it.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace lodrex {

// The Eurocode 5 minima a named distance can follow (bolt d, connector D).
enum class RuleKind : unsigned char {
    none,
    edge_unloaded,        // 3d / 0.6D
    edge_loaded,          // (2 + 2 sin alpha)d, at least 3d / (0.6 + 0.2 sin alpha)D
    end_unloaded,         // 4d / 1.2D
    end_loaded,           // 7d, at least 80 mm / 2D
    end_angled_0,         // (1 + 6 sin 0)d, at least 4d / (0.9 + 0.6 sin 0)D, at least 1.2D
    end_angled_alpha,     // (1 + 6 sin alpha)d, at least 4d / (0.9 + 0.6 sin alpha)D, at least 1.2D
    spacing_chosen,       // the chosen k x d / at least 1.5D
    spacing_along_grain,  // (4 + |cos alpha|)d / (1.2 + 0.3 |cos alpha|)D
    spacing_projected,    // source row x sin alpha, at least 4d / 1.2D
    spacing_across,       // 4d / 1.2D
    beam_edge_loaded,     // 4d / 0.8D
    beam_end,             // 7d / 1.5D
};

// Bolt formula texts that some layouts write differently.
struct BoltTexts {
    const char* edge_unloaded;       // also the text of edge_loaded when 3d governs
    const char* edge_loaded;         // when (2 + 2 sin alpha)d governs
    const char* end_unloaded;
    const char* projected_fallback;  // a projected spacing when 4d governs
    const char* end_angled_fallback; // an end at an angle to the force when 4d governs
};

enum class TextSlot : unsigned char { edge_unloaded, edge_loaded, end_unloaded, end_angled };

// A text of one row under one load direction that differs from the rest of its layout.
struct TextOverride {
    const char* row = nullptr;  // nullptr: unused slot
    bool compression = true;
    TextSlot slot = TextSlot::edge_unloaded;
    const char* text = nullptr;
};

struct RuleRow {
    const char* name = nullptr;  // "a1".."b6"; nullptr ends the group
    RuleKind compression = RuleKind::none;
    RuleKind tension = RuleKind::none;
    // spacing_projected only: the row along the other member and the projection texts.
    const char* source = nullptr;
    const char* bolt_projection = nullptr;
    const char* connector_projection = nullptr;
};

struct RuleSet {
    std::array<const char*, 2> codes;  // layout codes using this set (second nullptr if none)
    std::array<RuleRow, 6> member_1;   // a-rows, in order across the member then the end
    std::array<RuleRow, 6> member_2;   // b-rows
    const char* sum_1;                 // label naming the a-rows that stack across h1
    const char* sum_2;                 // label naming the b-rows that stack across h2
    BoltTexts texts;
    std::array<TextOverride, 2> overrides;
};

std::span<const RuleSet> all_rule_sets();

// The rule set of a layout code ("1.2.b", "4.4. "); nullptr for an unknown code.
const RuleSet* find_rule_set(std::string_view layout_code);

// The bolt texts of one row under one direction, overrides applied.
BoltTexts row_texts(const RuleSet& set, std::string_view row, bool compression);

// The note printed under the bolt table of the layouts whose projected spacings do not hold
// for small angles: English when language is "Eng", Norwegian otherwise; nullptr when the
// layout has none.
const char* small_angle_note(std::string_view layout_code, std::string_view language);

}  // namespace lodrex
