/*
 * Holds the minimum-spacing rule set of every bolt layout as one constant table and derives from
 * it, as constants, the order in which a calculation pass fills the rows. Each RuleSet lists the
 * a-rows and b-rows with a rule kind for compression and one for tension; projected spacings also
 * name their source row. plan_of turns a set into FillSteps, non-projected rows first and then
 * projected ones, each carrying its bolt texts with the overrides applied; kFillPlans stores one
 * plan per set and direction. Look-ups go by layout code, or by a pointer's position in the layout
 * catalogue or the rule-set table, and small_angle_note maps codes to a note text.
 */
#include "spacing/spacing_rule_sets.h"

#include <cstring>
#include <functional>

#include "spacing/layouts.h"
#include "texts/texts.h"

namespace lodrex {
namespace {

using K = RuleKind;
// Two-letter names of the rule kinds, so that each row of the table below fits on one line.
constexpr K EU = K::edge_unloaded, EL = K::edge_loaded, NU = K::end_unloaded, NL = K::end_loaded, A0 = K::end_angled_0,
            AA = K::end_angled_alpha, SC = K::spacing_chosen, AG = K::spacing_along_grain, SX = K::spacing_across,
            BL = K::beam_edge_loaded, BE = K::beam_end;

// A row with one rule in both directions, or a compression rule and a tension rule.
constexpr RuleRow r(const char* name, K compression, K tension) {
    // A row with a fixed rule. Its table place is looked up by name during constant evaluation; it
    // has no source row, so source_place stays kNoRow.
    return {name, compression, tension, nullptr, nullptr, nullptr, row_index(name), kNoRow};
}
constexpr RuleRow r(const char* name, K both) { return r(name, both, both); }
// A spacing across one member that follows from a spacing along the other.
constexpr RuleRow p(const char* name, const char* source, const char* bolt, const char* connector) {
    // A projected spacing in both directions. source_place lets a pass read the source row's value
    // by index, and the two texts are the bolt and connector forms of the projection.
    return {name,      K::spacing_projected, K::spacing_projected, source, bolt,
            connector, row_index(name),      row_index(source)};
}
// One projection text for bolts and connectors alike.
constexpr RuleRow p(const char* name, const char* source, const char* both) { return p(name, source, both, both); }

// Base texts of most sets; row_texts copies them and then applies the set's overrides.
constexpr BoltTexts kPlain{"3 x d", "(2+2 x Sin alpha) x d", "4 x d", "4 x d", "4 x d"};
// Differs from kPlain only in how the loaded-edge formula is spaced; "1.1. " uses it.
constexpr BoltTexts kSingleCrossing{"3 x d", "(2+2xSin alpha) x d", "4 x d", "4 x d", "4 x d"};
// The collar-beam layouts with one or two lines write the short forms.
constexpr BoltTexts kCollarShort{"3d", "(2+2 x Sin alpha) x d", "4 x d", "4d", "4d"};

// In types 2 and 3 the loaded beam edge a1 under compression is written with blanks.
constexpr TextOverride kBeamEdgeA1{"a1", true, TextSlot::edge_loaded, "(2 + 2 x Sin alpha) x d"};

// Each entry holds its layout codes (the second slot left nullptr), the a-rows and b-rows with
// their compression and tension rules, the labels of the depth sums h1 and h2, the base bolt texts
// and up to two overrides. Rows left out of a group default to a null name, which plan_of skips.
// The SumRule constructor parses each label, so stray blanks in a label change only the label
// text, not the rows it names.
constexpr RuleSet kRuleSets[] = {
    // ---- type 1: top chord on bottom chord, load along the top chord --------------------------
    {{"1.1. "},
     {r("a1", EU), r("a2", EU), r("a3", NU, NL)},
     {r("b1", EU, EL), r("b2", EL, EU), r("b3", NL, AA)},
     "a1 + a2",
     "b1 + b2",
     kSingleCrossing,
     {}},
    {{"1.2.a"},
     {r("a1", EU), p("a2", "b3", "b3 x Sin alpha"), r("a3", EU), r("a4", NU, NL)},
     {r("b1", EU, EL), r("b2", EL, EU), r("b3", AG), r("b4", NL, AA)},
     "a1+a2+a3",
     "b1 + b2 ",
     kPlain,
     {}},
    {{"1.2.b"},
     {r("a1", EU), r("a2", EU), r("a3", SC), r("a4", NU, NL)},
     {r("b1", EU, EL), p("b2", "a3", "a3 x Sin alpha "), r("b3", EL, EU), r("b4", NL, AA)},
     "a1+a2",
     "b1 + b2 +b3",
     kPlain,
     {}},
    {{"1.3.a"},
     {r("a1", EU), p("a2", "b4", "b4 x Sin alpha"), p("a3", "b4", "b4 x Sin alpha"), r("a4", EU), r("a5", NU, NL)},
     {r("b1", EU, EL), r("b2", EL, EU), r("b3", AG), r("b4", AG), r("b5", NL, AA)},
     "a1+a2+a3+a4",
     "b1 + b2 ",
     kPlain,
     {TextOverride{"b5", false, TextSlot::end_angled, "4d"}}},
    {{"1.3.b"},
     {r("a1", EU), r("a2", EU), r("a3", SC), r("a4", SC), r("a5", NU, NL)},
     {r("b1", EU, EL), p("b2", "a3", "a3 x Sin alpha "), p("b3", "a3", "a3 x Sin alpha "), r("b4", EL, EU),
      r("b5", NL, AA)},
     "a1+a2",
     "b1 + b2 + b3 + b4",
     kPlain,
     {}},
    {{"1.4. "},
     {r("a1", EU), p("a2", "b4", "b4 x Sin alpha"), r("a3", EU), r("a4", SC), r("a5", NU, NL)},
     {r("b1", EU, EL), p("b2", "a4", "a4 x Sin alpha "), r("b3", EL, EU), r("b4", AG), r("b5", NL, AA)},
     "a1+a2+a3",
     "b1 + b2 +b3",
     kPlain,
     {}},
    {{"1.6. "},
     {r("a1", EU), p("a2", "b5", "b5 x Sin alpha"), p("a3", "b5", "b5 x Sin alpha"), r("a4", EU), r("a5", SC),
      r("a6", NU, NL)},
     {r("b1", EU, EL), p("b2", "a5", "a5 x Sin alpha "), r("b3", EL, EU), r("b4", AG), r("b5", AG), r("b6", NL, AA)},
     "a1+a2+a3+a4",
     "b1 + b2 +b3",
     kPlain,
     {}},

    // ---- type 2: beam with a hanging column, load along the column ----------------------------
    {{"2.1. "},
     {r("a1", EL, EU), r("a2", EU, EL)},
     {r("b1", EU), r("b2", EU), r("b3", NU, NL)},
     "a1 + a2 ",
     "b1+b2",
     kPlain,
     {kBeamEdgeA1}},
    {{"2.2. "},
     {r("a1", EL, EU), p("a2", "b3", "b3 x sin alpha ", "b3 x Sin alpha "), r("a3", EU, EL)},
     {r("b1", EU), r("b2", EU), r("b3", SC), r("b4", NU, NL)},
     "a1 + a2 +a3",
     "b1+b2",
     kPlain,
     {kBeamEdgeA1}},
    {{"2.3. "},
     {r("a1", EL, EU), p("a2", "b4", "b4 x sin alpha ", "b4 x Sin alpha "),
      p("a3", "b4", "b4 x sin alpha ", "b4 x Sin alpha "), r("a4", EU, EL)},
     {r("b1", EU), r("b2", EU), r("b3", SC), r("b4", SC), r("b5", NU, NL)},
     "a1 + a2 +a3 + a4",
     "b1+b2",
     kPlain,
     {kBeamEdgeA1}},
    {{"2.4. "},
     {r("a1", EL, EU), p("a2", "b4", "b4 x sin alpha ", "b4 x Sin alpha "), r("a3", EU, EL), r("a4", AG)},
     {r("b1", EU), p("b2", "a4", "a4 x sin alpha"), r("b3", EU), r("b4", SC), r("b5", NU, NL)},
     "a1 + a2 +a3 ",
     "b1+b2+b3",
     kPlain,
     {kBeamEdgeA1}},
    {{"2.6. "},
     {r("a1", EL, EU), p("a2", "b5", "b5 x sin alpha ", "b5 x Sin alpha "),
      p("a3", "b5", "b5 x sin alpha ", "b5 x Sin alpha "), r("a4", EU, EL), r("a5", AG)},
     {r("b1", EU), p("b2", "a5", "a5 x sin alpha"), r("b3", EU), r("b4", SC), r("b5", SC), r("b6", NU, NL)},
     "a1 + a2 +a3 + a4",
     "b1+b2+b3",
     kPlain,
     {kBeamEdgeA1}},

    // ---- type 3: top chord with a collar beam, load along the collar beam ---------------------
    {{"3.1. "},
     {r("a1", EL, EU), r("a2", EU, EL)},
     {r("b1", EU), r("b2", EU), r("b3", A0, NL)},
     "a1 + a2 ",
     "b1+b2",
     kCollarShort,
     {kBeamEdgeA1}},
    {{"3.2.a"},
     {r("a1", EL, EU), r("a2", EU, EL), r("a3", AG)},
     {r("b1", EU), p("b2", "a3", "a3 x Sin alpha"), r("b3", EU), r("b4", A0, NL)},
     "a1 + a2 ",
     "b1+b2+b3",
     kCollarShort,
     {kBeamEdgeA1}},
    {{"3.2.b"},
     {r("a1", EL, EU), p("a2", "b3", "b3 x Sin alpha "), r("a3", EU, EL)},
     {r("b1", EU), r("b2", EU), r("b3", SC), r("b4", AA, NL)},
     "a1 + a2 + a3 ",
     "b1+b2",
     kCollarShort,
     {kBeamEdgeA1}},
    {{"3.3.a"},
     {r("a1", EL, EU), r("a2", EU, EL), r("a3", AG), r("a4", AG)},
     {r("b1", EU), p("b2", "a3", "a3 x Sin alpha"), p("b3", "a3", "a3 x Sin alpha"), r("b4", EU), r("b5", A0, NL)},
     "a1 + a2 ",
     "b1+b2+b3+b4",
     kCollarShort,
     {kBeamEdgeA1}},
    {{"3.3.b"},
     {r("a1", EL, EU), p("a2", "b3", "b3 x Sin alpha "), p("a3", "b3", "b3 x Sin alpha "), r("a4", EU, EL)},
     {r("b1", EU), r("b2", EU), r("b3", SC), r("b4", SC), r("b5", AA, NL)},
     "a1 + a2 + a3 + a4",
     "b1+b2",
     kCollarShort,
     {kBeamEdgeA1}},
    {{"3.4. "},
     {r("a1", EL, EU), p("a2", "b4", "b4 x Sin alpha "), r("a3", EU, EL), r("a4", AG)},
     {r("b1", EU), p("b2", "a4", "a4 x Sin alpha"), r("b3", EU), r("b4", SC), r("b5", NU, NL)},
     "a1 + a2 + a3",
     "b1+b2+b3",
     kPlain,
     {kBeamEdgeA1, TextOverride{"a3", false, TextSlot::edge_unloaded, "3d"}}},
    {{"3.6. "},
     {r("a1", EL, EU), p("a2", "b5", "b5 x Sin alpha "), p("a3", "b5", "b5 x Sin alpha "), r("a4", EU, EL),
      r("a5", AG)},
     {r("b1", EU), p("b2", "a5", "a5 x Sin alpha"), r("b3", EU), r("b4", SC), r("b5", SC), r("b6", NU, NL)},
     "a1 + a2 + a3 + a4",
     "b1+b2+b3",
     kPlain,
     {kBeamEdgeA1}},

    // ---- type 4: beam with a hanger below; a1 is the loaded upper beam edge -------------------
    {{"4.1. "},
     {r("a1", BL, EU), r("a2", EU, BL), r("a3", BE)},
     {r("b1", EU), r("b2", EU), r("b3", NU, NL)},
     "a1 + a2  ",
     "b1+b2",
     kPlain,
     {}},
    {{"4.2.a"},
     {r("a1", BL, EU), r("a2", EU, BL), r("a3", BE)},
     {r("b1", EU), r("b2", SX), r("b3", EU), r("b4", NU, NL)},
     "a1 + a2  ",
     "b1+b2+b3",
     kPlain,
     {}},
    {{"4.2.b"},
     {r("a1", BL, EU), r("a2", SC), r("a3", EU, BL), r("a4", BE)},
     {r("b1", EU), r("b2", EU), r("b3", NU, NL)},
     "a1 + a2 +a3 ",
     "b1+b2",
     kPlain,
     {}},
    {{"4.3.a"},
     {r("a1", BL, EU), r("a2", EU, BL), r("a3", BE)},
     {r("b1", EU), r("b2", SX), r("b3", SX), r("b4", EU), r("b5", NU, NL)},
     "a1 + a2 ",
     "b1+b2+b3+b4",
     kPlain,
     {}},
    {{"4.3.b"},
     {r("a1", BL, EU), r("a2", SC), r("a3", SC), r("a4", EU, BL), r("a5", BE)},
     {r("b1", EU), r("b2", EU), r("b3", NU, NL)},
     "a1 + a2 +a3 + a4 ",
     "b1+b2",
     kPlain,
     {}},
    {{"4.4. "},
     {r("a1", BL, EU), r("a2", SC), r("a3", EU, BL), r("a4", BE)},
     {r("b1", EU), r("b2", SX), r("b3", EU), r("b4", NU, NL)},
     "a1 + a2 +a3 ",
     "b1+b2+b3",
     kPlain,
     {}},
    {{"4.6.a"},
     {r("a1", BL, EU), r("a2", SC), r("a3", EU, BL), r("a4", BE)},
     {r("b1", EU), r("b2", SX), r("b3", SX), r("b4", EU), r("b5", NU, NL)},
     "a1 + a2 +a3 ",
     "b1+b2+b3+b4",
     kPlain,
     {}},
    {{"4.6.b"},
     {r("a1", BL, EU), r("a2", SC), r("a3", SC), r("a4", EU, BL), r("a5", BE)},
     {r("b1", EU), r("b2", SX), r("b3", EU), r("b4", NU, NL)},
     "a1 + a2 +a3 + a4 ",
     "b1+b2+b3",
     kPlain,
     {}},

    // ---- type 5: beam with a standing column; the lower beam edge is loaded under compression --
    {{"5.1. "},
     {r("a1", EU, BL), r("a2", BL, EU), r("a3", BE)},
     {r("b1", EU), r("b2", EU), r("b3", NU, NL)},
     "a1 + a2 ",
     "b1+b2",
     kPlain,
     {}},
    {{"5.2.a"},
     {r("a1", EU, BL), r("a2", BL, EU), r("a3", BE)},
     {r("b1", EU), r("b2", SX), r("b3", EU), r("b4", NU, NL)},
     "a1 + a2 ",
     "b1+b2+b3",
     kPlain,
     {}},
    {{"5.2.b"},
     {r("a1", EU, BL), r("a2", SC), r("a3", BL, EU), r("a4", BE)},
     {r("b1", EU), r("b2", EU), r("b3", NU, NL)},
     "a1 + a2 + a3",
     "b1+b2",
     kPlain,
     {}},
    {{"5.3.b"},
     {r("a1", EU, BL), r("a2", SC), r("a3", SC), r("a4", BL, EU), r("a5", BE)},
     {r("b1", EU), r("b2", EU), r("b3", NU, NL)},
     "a1 + a2 +a3 + a4 ",
     "b1+b2",
     kPlain,
     {}},
    {{"5.3.a"},
     {r("a1", EU, BL), r("a2", BL, EU), r("a3", BE)},
     {r("b1", EU), r("b2", SX), r("b3", SX), r("b4", EU), r("b5", NU, NL)},
     "a1 + a2  ",
     "b1+b2+b3+b4",
     kPlain,
     {}},
    {{"5.4. "},
     {r("a1", EU, BL), r("a2", SC), r("a3", BL, EU), r("a4", BE)},
     {r("b1", EU), r("b2", SX), r("b3", EU), r("b4", NU, NL)},
     "a1 + a2 +a3 ",
     "b1+b2+b3",
     kPlain,
     {}},
    {{"5.6.a"},
     {r("a1", EU, BL), r("a2", SC), r("a3", BL, EU), r("a4", BE)},
     {r("b1", EU), r("b2", SX), r("b3", SX), r("b4", EU), r("b5", NU, NL)},
     "a1 + a2 +a3 ",
     "b1+b2+b3+b4",
     kPlain,
     {}},
    {{"5.6.b"},
     {r("a1", EU, BL), r("a2", SC), r("a3", SC), r("a4", BL, EU), r("a5", BE)},
     {r("b1", EU), r("b2", SX), r("b3", EU), r("b4", NU, NL)},
     "a1 + a2 +a3 + a4 ",
     "b1+b2+b3",
     kPlain,
     {}},
};

// Up to three layout codes share one note; unused slots stay nullptr and are skipped by has_code.
struct SmallAngleNote {
    std::array<const char*, 3> codes;
    TextId note;
};

constexpr SmallAngleNote kNotes[] = {
    {{"1.2.a", "2.2. ", "3.2.b"}, TextId::note_small_angle_a2},
    {{"1.3.a", "2.3. ", "3.3.b"}, TextId::note_small_angle_a2_a3},
    {{"1.2.b", "3.2.a"}, TextId::note_small_angle_b2},
    {{"1.3.b", "3.3.a"}, TextId::note_small_angle_b2_b3},
};

// The bolt texts of one row under one direction, overrides applied.
constexpr BoltTexts row_texts(const RuleSet& set, RowIndex row, bool compression) {
    // Starts from the set's texts and applies each override whose row place and direction match; a
    // later override on the same slot wins. For example, in "3.4. " row a3 under tension gets "3d"
    // as its edge_unloaded text, while a1 under compression gets the blanked loaded-edge formula
    // of kBeamEdgeA1.
    BoltTexts texts = set.texts;
    for (const auto& o : set.overrides) {
        // A default-constructed override has a null row and marks an unused slot.
        if (o.row == nullptr || row != o.place || o.compression != compression) continue;
        // projected_fallback has no TextSlot, so no override can change it.
        switch (o.slot) {
            case TextSlot::edge_unloaded: texts.edge_unloaded = o.text; break;
            case TextSlot::edge_loaded: texts.edge_loaded = o.text; break;
            case TextSlot::end_unloaded: texts.end_unloaded = o.text; break;
            case TextSlot::end_angled: texts.end_angled_fallback = o.text; break;
        }
    }
    return texts;
}

// Twelve steps hold both groups of six rows, the most a set can name, so count never runs past the
// array.
struct FillPlan {
    std::array<FillStep, 12> steps{};
    std::size_t count = 0;
};

// Makes two passes, each over member_1 then member_2: first every named row that is not a
// projected spacing, then the projected ones, so each source row is filled before a row reads it.
// For "1.2.a" under compression this gives a1, a3, a4, b1, b2, b3, b4, then a2, which projects b3.
constexpr FillPlan plan_of(const RuleSet& set, bool compression) {
    FillPlan plan;
    for (bool projected : {false, true})
        for (const auto* group : {&set.member_1, &set.member_2})
            for (const RuleRow& rule : *group) {
                // The direction picks the kind. A p() row is projected in both directions and no
                // r() row in the table is, so every p() row lands in the second pass.
                const RuleKind kind = compression ? rule.compression : rule.tension;
                if (rule.name != nullptr && (kind == RuleKind::spacing_projected) == projected)
                    plan.steps[plan.count++] = FillStep{&rule, kind, row_texts(set, rule.place, compression)};
            }
    return plan;
}

// By rule set, then tension (0) and compression (1).
constexpr auto kFillPlans = [] {
    // Sized by the rule-set table and evaluated as a constant expression, so a plan exists for
    // every set without any work at run time.
    std::array<std::array<FillPlan, 2>, std::size(kRuleSets)> plans{};
    for (std::size_t i = 0; i < plans.size(); ++i) {
        plans[i][0] = plan_of(kRuleSets[i], false);
        plans[i][1] = plan_of(kRuleSets[i], true);
    }
    return plans;
}();

// Matches the whole code exactly against every non-null slot, so "1.4." without its trailing blank
// does not match "1.4. ".
template <std::size_t N>
bool has_code(const std::array<const char*, N>& codes, std::string_view code) {
    for (const char* c : codes)
        if (c != nullptr && code == c) return true;
    return false;
}

}  // namespace

std::span<const RuleSet> all_rule_sets() { return kRuleSets; }

// Linear search in table order; the first set listing the code wins.
const RuleSet* find_rule_set(std::string_view layout_code) {
    for (const auto& set : kRuleSets)
        if (has_code(set.codes, layout_code)) return &set;
    return nullptr;
}

const RuleSet* rule_set_of(const Layout& layout) {
    // Matched by code once; a calculation pass then goes by the layout's place in the catalogue.
    static const auto by_layout = [] {
        std::array<const RuleSet*, kLayoutCount> sets{};
        for (std::size_t i = 0; i < kLayoutCount; ++i) sets[i] = find_rule_set(all_layouts()[i].code);
        return sets;
    }();
    const std::span<const Layout> layouts = all_layouts();
    // std::less gives a total order even for pointers into different objects. A Layout that is not
    // an element of the catalogue, such as a copy, is therefore detected and found by its code
    // instead.
    const std::less<const Layout*> before;
    if (before(&layout, layouts.data()) || !before(&layout, layouts.data() + layouts.size()))
        return find_rule_set(layout.code);
    // The layout's index in the catalogue; e.g. the second entry, "1.2.a", reads by_layout[1].
    return by_layout[static_cast<std::size_t>(&layout - layouts.data())];
}

std::span<const FillStep> fill_plan(const RuleSet& set, bool compression) {
    const std::less<const RuleSet*> before;
    // A set that is not an element of kRuleSets, such as a copy, gets an empty plan.
    if (before(&set, std::begin(kRuleSets)) || !before(&set, std::end(kRuleSets))) return {};
    // compression selects column 1, tension column 0.
    const FillPlan& plan = kFillPlans[static_cast<std::size_t>(&set - std::begin(kRuleSets))][compression ? 1 : 0];
    return {plan.steps.data(), plan.count};
}

// Returns the first note whose codes include the layout; the note text comes from text() in the
// requested language.
const char* small_angle_note(std::string_view layout_code, Language language) {
    for (const auto& note : kNotes)
        if (has_code(note.codes, layout_code)) return text(note.note, language);
    return nullptr;
}

}  // namespace lodrex
