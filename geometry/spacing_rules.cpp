#include "geometry/spacing_rules.h"

#include <cmath>
#include <string>
#include <string_view>

#include "geometry/layouts.h"
#include "geometry/spacing_rule_sets.h"

namespace lodrex {
namespace {

constexpr double kDegreesPerRadian = 57.297;

struct Minimum {
    double value;
    std::string_view text;
};

struct RowMinima {
    Minimum bolt;
    Minimum connector;
};

// What every rule of one table needs.
struct Inputs {
    double d;       // bolt diameter
    double D;       // connector diameter for the spacing rules
    double sin_a;   // of alpha
    double cos_a;   // of alpha, with its sign
    double S;       // chosen spacing along the grain, k x d
    std::string chosen_text;  // "k x d"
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
            const SpacingRow* source = table.row(row.source);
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

void fill_row(const RuleSet& set, const RuleRow& rule, bool compression, const Inputs& in, SpacingTable& table) {
    SpacingRow* out = table.row(rule.name);
    if (out == nullptr) return;
    const RuleKind kind = compression ? rule.compression : rule.tension;
    const RowMinima m = evaluate(kind, rule, row_texts(set, rule.name, compression), in, table);
    // assign() reuses the storage the reset left, so a pass allocates nothing here.
    out->label.assign(rule.name);
    out->bolt_text.assign(m.bolt.text);
    out->bolt_min = static_cast<float>(m.bolt.value);
    out->connector_text.assign(m.connector.text);
    out->connector_min = static_cast<float>(m.connector.value);
}

// Calls f with every row name ("a1", "b12") in a sum label, in order.
template <typename F>
void for_each_row_named_in(std::string_view label, F&& f) {
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < label.size(); ++i) {
        if ((label[i] != 'a' && label[i] != 'b') || i + 1 >= label.size() || !is_digit(label[i + 1])) continue;
        std::size_t j = i + 1;
        while (j < label.size() && is_digit(label[j])) ++j;
        f(label.substr(i, j - i));
        i = j - 1;
    }
}

void fill_sum(std::string_view label, const SpacingTable& table, SpacingSum& sum) {
    sum.label.assign(label);
    double bolts = 0, connectors = 0;
    for_each_row_named_in(label, [&](std::string_view name) {
        if (const SpacingRow* row = table.row(name)) {
            bolts += row->bolt_min;
            connectors += row->connector_min;
        }
    });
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
    const RuleSet* set = layout ? find_rule_set(layout->code) : nullptr;
    if (set == nullptr) return;

    const double radians = s.alpha / kDegreesPerRadian;
    const int k = 5 + s.spacing_index;
    const Inputs in{s.bolt_diameter,
                    s.connector_diameter,
                    std::sin(radians),
                    std::cos(radians),
                    static_cast<double>(static_cast<float>(k * static_cast<double>(s.bolt_diameter))),
                    std::to_string(k) + " x d"};
    const bool compression = is_compression(s);

    // Projected spacings read their source row, so every other row goes first.
    for (bool projected : {false, true})
        for (const auto* group : {&set->member_1, &set->member_2})
            for (const RuleRow& rule : *group)
                if (rule.name != nullptr &&
                    ((compression ? rule.compression : rule.tension) == RuleKind::spacing_projected) == projected)
                    fill_row(*set, rule, compression, in, table);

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
