#include "spacing/spacing_rules.h"

#include <cmath>
#include <string>
#include <string_view>

#include "spacing/layouts.h"
#include "spacing/spacing_rule_sets.h"

namespace lodrex {
namespace {

constexpr double kDegreesPerRadian = 57.297;

struct Minimum {
    double value;
    SpacingFormula text;
};

struct RowMinima {
    Minimum bolt;
    Minimum connector;
};

// What every rule of one table needs.
struct Inputs {
    double d;  // bolt diameter
    double D;  // connector diameter for the spacing rules
    double sin_a;  // of alpha
    double cos_a;  // of alpha, with its sign
    double S;  // chosen spacing along the grain, k x d
    SpacingFormula chosen_text;  // "k x d"
};

// A formula with a lower bound: the formula only when it exceeds the bound.
Minimum at_least(Minimum formula, Minimum bound) { return formula.value > bound.value ? formula : bound; }

RowMinima evaluate(RuleKind kind, const RuleRow& row, const BoltTexts& texts, const Inputs& in,
                   const SpacingTable& table) {
    const double d = in.d, D = in.D;
    switch (kind) {
        case RuleKind::edge_unloaded: return {{3 * d, texts.edge_unloaded}, {0.6 * D, "D x 0.6"}};
        case RuleKind::edge_loaded:
            return {at_least({(2 + 2 * in.sin_a) * d, texts.edge_loaded}, {3 * d, texts.edge_unloaded}),
                    {(0.6 + 0.2 * in.sin_a) * D, "Dx(0.6+0.2xSin alpha)"}};
        case RuleKind::end_unloaded: return {{4 * d, texts.end_unloaded}, {1.2 * D, "D x 1.2"}};
        case RuleKind::end_loaded: return {at_least({7 * d, "7 x d"}, {80, "80 mm"}), {2 * D, "D x 2"}};
        // An end at an angle to the force is never shorter than an unloaded end: 4d for bolts,
        // 1.2D for connectors.
        case RuleKind::end_angled_0:
            return {at_least({(1 + 6 * 0.0) * d, "(1+6 x Sin 0) x d"}, {4 * d, texts.end_angled_fallback}),
                    at_least({(0.9 + 0.6 * 0.0) * D, "D x (0.9+0.6xSin 0)"}, {1.2 * D, "D x 1.2"})};
        case RuleKind::end_angled_alpha:
            return {at_least({(1 + 6 * in.sin_a) * d, "(1+6 x Sin alpha) x d"}, {4 * d, texts.end_angled_fallback}),
                    at_least({(0.9 + 0.6 * in.sin_a) * D, "D x (0.9+0.6xSin alpha)"}, {1.2 * D, "D x 1.2"})};
        case RuleKind::spacing_chosen: {
            const Minimum chosen{in.S, in.chosen_text};
            return {chosen, 1.5 * D <= in.S ? chosen : Minimum{1.5 * D, "D x 1.5"}};
        }
        // Beyond 90 degrees the grain runs the other way; the spacing depends on the size of the
        // cosine only.
        case RuleKind::spacing_along_grain:
            return {{(4 + std::fabs(in.cos_a)) * d, "(4+Cos alpha) x d"},
                    {(1.2 + 0.3 * std::fabs(in.cos_a)) * D, "D x(1.2+0.3xCos alpha)"}};
        case RuleKind::spacing_projected: {
            // The source row lies along the other member and has been filled already.
            const SpacingRow* source = table.at(row.source_place);
            const double bolt_source = source ? source->bolt_min : 0.0;
            const double connector_source = source ? source->connector_min : 0.0;
            return {at_least({bolt_source * in.sin_a, row.bolt_projection}, {4 * d, texts.projected_fallback}),
                    at_least({connector_source * in.sin_a, row.connector_projection}, {1.2 * D, "D x 1.2"})};
        }
        case RuleKind::spacing_across: return {{4 * d, "4 x d"}, {1.2 * D, "D x 1.2"}};
        case RuleKind::beam_edge_loaded: return {{4 * d, "4 x d"}, {0.8 * D, "D x 0.8"}};
        case RuleKind::beam_end: return {{7 * d, "7 x d"}, {1.5 * D, "D x 1.5 "}};
        case RuleKind::none: break;
    }
    return {{0, ""}, {0, ""}};
}

void fill_row(const FillStep& step, const Inputs& in, SpacingTable& table) {
    SpacingRow* out = table.at(step.rule->place);
    if (out == nullptr) return;
    const RowMinima m = evaluate(step.kind, *step.rule, step.texts, in, table);
    // The row points at the rule tables' texts; readers write them out.
    out->label = row_name(step.rule->place);
    out->bolt_formula = m.bolt.text;
    out->bolt_min = static_cast<float>(m.bolt.value);
    out->connector_formula = m.connector.text;
    out->connector_min = static_cast<float>(m.connector.value);
}

void fill_sum(const SumRule& rule, const SpacingTable& table, SpacingSum& sum) {
    sum.label = rule.label;
    double bolts = 0, connectors = 0;
    for (int i = 0; i < rule.count; ++i) {
        const SpacingRow& row = *table.at(rule.places[static_cast<std::size_t>(i)]);
        bolts += row.bolt_min;
        connectors += row.connector_min;
    }
    sum.bolt_sum = static_cast<float>(bolts);
    sum.connector_sum = static_cast<float>(connectors);
}

}  // namespace

std::vector<std::string> rows_named_in(std::string_view label) {
    std::vector<std::string> names;
    for_each_row_named_in(label, [&](std::string_view name) { names.emplace_back(name); });
    return names;
}

void compute_spacing_table(const DesignState& s, SpacingTable& table) {
    table.reset();
    const Layout* layout = find_layout(type_digit(s), s.bolt_count, s.layout_alt);
    const RuleSet* set = layout ? rule_set_of(*layout) : nullptr;
    if (set == nullptr) return;

    const double radians = s.alpha / kDegreesPerRadian;
    const int k = 5 + s.spacing_index;
    const Inputs in{s.bolt_diameter,
                    s.connector_diameter,
                    std::sin(radians),
                    std::cos(radians),
                    static_cast<double>(static_cast<float>(k * static_cast<double>(s.bolt_diameter))),
                    SpacingFormula::chosen(k)};
    // Projected spacings read their source row; the plan puts them last.
    for (const FillStep& step : fill_plan(*set, is_compression(s))) fill_row(step, in, table);

    fill_sum(set->sum_1, table, table.sum_1);
    fill_sum(set->sum_2, table, table.sum_2);
}

void update_alternatives(DesignState& s) {
    const int n = s.bolt_count;
    if (n != 1 && n != 2 && n != 3 && n != 4 && n != 6) return;
    s.alternatives_available = has_alternatives(type_digit(s), n);
}

float sum_of(const SpacingSum& sum, Fastener f) { return f == Fastener::bolt ? sum.bolt_sum : sum.connector_sum; }

bool member_1_fits(const DesignState& s, const SpacingTable& table, Fastener f) {
    return sum_fits(sum_of(table.sum_1, f), s.h1);
}

bool member_2_fits(const DesignState& s, const SpacingTable& table, Fastener f) {
    return sum_fits(sum_of(table.sum_2, f), s.h2);
}

}  // namespace lodrex
