// The minimum-spacing rule set of every bolt layout: which rule each named distance follows under
// compression and under tension, where a projected spacing takes its value from, the formula
// texts that differ from layout to layout, and the rows each member's depth sum adds up. Pure
// data; spacing_rules.cpp interprets it.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "model/design_enums.h"
#include "spacing/spacing_table.h"

namespace lodrex {

struct Layout;

// The Eurocode 5 minima a named distance can follow (bolt d, connector D).
enum class RuleKind : unsigned char {
    none,
    edge_unloaded,  // 3d / 0.6D
    edge_loaded,  // (2 + 2 sin alpha)d, at least 3d / (0.6 + 0.2 sin alpha)D
    end_unloaded,  // 4d / 1.2D
    end_loaded,  // 7d, at least 80 mm / 2D
    end_angled_0,  // (1 + 6 sin 0)d, at least 4d / (0.9 + 0.6 sin 0)D, at least 1.2D
    end_angled_alpha,  // (1 + 6 sin alpha)d, at least 4d / (0.9 + 0.6 sin alpha)D, at least 1.2D
    spacing_chosen,  // the chosen k x d / at least 1.5D
    spacing_along_grain,  // (4 + |cos alpha|)d / (1.2 + 0.3 |cos alpha|)D
    spacing_projected,  // source row x sin alpha, at least 4d / 1.2D
    spacing_across,  // 4d / 1.2D
    beam_edge_loaded,  // 4d / 0.8D
    beam_end,  // 7d / 1.5D
};

// Bolt formula texts that some layouts write differently.
struct BoltTexts {
    const char* edge_unloaded;  // also the text of edge_loaded when 3d governs
    const char* edge_loaded;  // when (2 + 2 sin alpha)d governs
    const char* end_unloaded;
    const char* projected_fallback;  // a projected spacing when 4d governs
    const char* end_angled_fallback;  // an end at an angle to the force when 4d governs
};

enum class TextSlot : unsigned char { edge_unloaded, edge_loaded, end_unloaded, end_angled };

// A text of one row under one load direction that differs from the rest of its layout.
struct TextOverride {
    const char* row = nullptr;  // nullptr: unused slot
    bool compression = true;
    TextSlot slot = TextSlot::edge_unloaded;
    const char* text = nullptr;
    RowIndex place = kNoRow;  // row's place in the table

    constexpr TextOverride() = default;
    constexpr TextOverride(const char* row_name, bool in_compression, TextSlot text_slot, const char* override_text)
        : row(row_name),
          compression(in_compression),
          slot(text_slot),
          text(override_text),
          place(row_index(row_name)) {}
};

struct RuleRow {
    const char* name = nullptr;  // "a1".."b6"; nullptr ends the group
    RuleKind compression = RuleKind::none;
    RuleKind tension = RuleKind::none;
    // spacing_projected only: the row along the other member and the projection texts.
    const char* source = nullptr;
    const char* bolt_projection = nullptr;
    const char* connector_projection = nullptr;
    // The places of name and source in the table, so that a pass never reads a name.
    RowIndex place = kNoRow;
    RowIndex source_place = kNoRow;
};

// Calls f with every row name ("a1", "b12") in a sum label, in order.
template <typename F>
constexpr void for_each_row_named_in(std::string_view label, F&& f) {
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < label.size(); ++i) {
        if ((label[i] != 'a' && label[i] != 'b') || i + 1 >= label.size() || !is_digit(label[i + 1])) continue;
        std::size_t j = i + 1;
        while (j < label.size() && is_digit(label[j])) ++j;
        f(label.substr(i, j - i));
        i = j - 1;
    }
}

// A member's depth sum: its label and the places of the rows the label names, in order.
struct SumRule {
    std::string_view label;
    std::array<RowIndex, 2 * kRowsPerMember> places{};
    int count = 0;

    constexpr SumRule(const char* sum_label) : label(sum_label) {  // NOLINT: written as its label
        for_each_row_named_in(sum_label, [this](std::string_view name) {
            const RowIndex i = row_index(name);
            if (i != kNoRow && count < static_cast<int>(places.size())) places[static_cast<std::size_t>(count++)] = i;
        });
    }
};

struct RuleSet {
    std::array<const char*, 2> codes;  // layout codes using this set (second nullptr if none)
    std::array<RuleRow, 6> member_1;  // a-rows, in order across the member then the end
    std::array<RuleRow, 6> member_2;  // b-rows
    SumRule sum_1;  // the a-rows that stack across h1
    SumRule sum_2;  // the b-rows that stack across h2
    BoltTexts texts;
    std::array<TextOverride, 2> overrides;
};

std::span<const RuleSet> all_rule_sets();

// The rule set of a layout code ("1.2.b", "4.4. "); nullptr for an unknown code.
const RuleSet* find_rule_set(std::string_view layout_code);

// The rule set of a layout of the catalogue (layouts.h), without a search by its code.
const RuleSet* rule_set_of(const Layout& layout);

// One row a calculation pass fills under one load direction: its rule, the rule kind of that
// direction and its bolt texts with the set's overrides applied.
struct FillStep {
    const RuleRow* rule = nullptr;
    RuleKind kind = RuleKind::none;
    BoltTexts texts{};
};

// The rows of a set of all_rule_sets() in the order a pass fills them under one direction: every
// row that is not a projected spacing, then the projected ones, which read their source rows.
// Worked out when the program is built; empty for a set outside the table.
std::span<const FillStep> fill_plan(const RuleSet& set, bool compression);

// The note printed under the bolt table of the layouts whose projected spacings do not hold
// for small angles, in the language; nullptr when the
// layout has none.
const char* small_angle_note(std::string_view layout_code, Language language);

}  // namespace lodrex
