/*
 * Enumerates candidate designs through nested loops over bolt count, a/b arrangement, bolt,
 * connector and spacing. For each candidate it copies the base design into one reused DesignState
 * and SpacingTable, then runs recalculate_design and judge_design. Failures per check are counted
 * for every calculated candidate, and passing ones are saved as Suggestions. The list is
 * stable-sorted with better_suggestion at the end, and the whole search stops at once when a pass
 * reports a zero dimension.
 */
#include "calc/design_search.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include "calc/layout_selection.h"
#include "calc/recalculate.h"
#include "calc/verdict.h"
#include "spacing/layouts.h"
#include "spacing/spacing_rules.h"
#include "model/tables.h"

namespace lodrex {
namespace {

constexpr int kConnectorChoices = static_cast<int>(kConnectors.size());

// Sizes and grades of a bolt row, for the ordering (the table lists 4.6 before 8.8).
float diameter_of(int bolt_index) { return lookup_bolt(bolt_index) ? lookup_bolt(bolt_index)->d : 0.0f; }
// Both helpers give 0 for an index outside the bolt table, so such a suggestion would sort before
// any listed bolt.
float strength_of(int bolt_index) { return lookup_bolt(bolt_index) ? lookup_bolt(bolt_index)->fuk : 0.0f; }

// Copies the work state and table right after judging, before the next candidate overwrites both.
// Without connectors the connector sums stay 0.
Suggestion suggestion_of(const DesignState& s, const SpacingTable& table) {
    Suggestion g;
    g.bolt_index = s.bolt_index;
    g.bolt_count_index = s.bolt_count_index;
    g.layout_alt = s.layout_alt;
    g.spacing_index = s.spacing_index;
    g.connector_index = s.connector_index;
    g.layout_code = s.layout_code;
    g.bolt_count = s.bolt_count;
    g.spacing_applies = chosen_spacing_applies(s);
    g.with_connectors = s.with_connectors;
    g.utilisation = s.utilisation;
    g.splitting_ratio = s.splitting_ratio;
    g.bolt_sum_1 = table.sum_1.bolt_sum;
    g.bolt_sum_2 = table.sum_2.bolt_sum;
    if (s.with_connectors) {
        g.connector_sum_1 = table.sum_1.connector_sum;
        g.connector_sum_2 = table.sum_2.connector_sum;
    }
    g.h1 = s.h1;
    g.h2 = s.h2;
    return g;
}

}  // namespace

float Suggestion::governing_sum_1() const {
    return with_connectors ? std::max(bolt_sum_1, connector_sum_1) : bolt_sum_1;
}
float Suggestion::governing_sum_2() const {
    return with_connectors ? std::max(bolt_sum_2, connector_sum_2) : bolt_sum_2;
}
// Example: a governing sum of 180 mm in a 200 mm deep member gives 0.9.
float Suggestion::depth_use_1() const { return governing_sum_1() / h1; }
float Suggestion::depth_use_2() const { return governing_sum_2() / h2; }

// The index of the largest counter is the DesignCheck value. A maximum of 0 covers both no
// candidates and no failures.
std::optional<DesignCheck> SearchResult::most_failed() const {
    const auto most = std::max_element(failures.begin(), failures.end());  // the first of equals
    if (*most == 0) return std::nullopt;
    return static_cast<DesignCheck>(most - failures.begin());
}

// Tuples compare key by key, so a later key decides only when every earlier one is equal. For
// example, two four-bolt candidates of 12 and 16 mm rank by diameter whatever their connector or
// spacing.
bool better_suggestion(const Suggestion& x, const Suggestion& y) {
    // The connector only ranks when connectors are used; bolts alone all carry the design's own.
    const int cx = x.with_connectors ? x.connector_index : 0;
    const int cy = y.with_connectors ? y.connector_index : 0;
    return std::make_tuple(x.bolt_count, diameter_of(x.bolt_index), strength_of(x.bolt_index), cx, x.spacing_index,
                           x.utilisation) < std::make_tuple(y.bolt_count, diameter_of(y.bolt_index),
                                                            strength_of(y.bolt_index), cy, y.spacing_index,
                                                            y.utilisation);
}

// Every candidate computes he itself, just as the design will after apply_suggestion.
SearchResult search_designs(const DesignState& current) {
    SearchResult result;
    DesignState base = current;
    base.manual_he = false;

    DesignState work;
    SpacingTable table;
    const int type = current.connection_type;
    const LayoutAlt own_alt = current.layout_alt;

    for (int count_index = 0; count_index < static_cast<int>(kBoltCounts.size()); ++count_index) {
        const int count = kBoltCounts[count_index];
        const bool choice = has_alternatives(type, count);
        for (const LayoutAlt alt :
             choice ? std::vector<LayoutAlt>{LayoutAlt::a, LayoutAlt::b} : std::vector<LayoutAlt>{own_alt}) {
            const Layout* layout = find_layout(type, count, alt);
            // A missing layout, or one without a chosen-spacing row, runs once with spacing 0.
            const int spacings = layout != nullptr && spacing_is_chosen(*layout) ? kSpacingChoices : 1;
            for (int bolt = 0; bolt < static_cast<int>(kBolts.size()); ++bolt) {
                // Without connectors this loop runs once, keeping the design's own connector
                // index.
                for (int c = 0; c < (current.with_connectors ? kConnectorChoices : 1); ++c) {
                    const int connector = current.with_connectors ? c : current.connector_index;
                    if (current.with_connectors && is_refused(connector, bolt)) continue;
                    for (int spacing = 0; spacing < spacings; ++spacing) {
                        // Resetting from base keeps fields written by the previous pass out of
                        // this one.
                        work = base;
                        work.bolt_count_index = static_cast<std::int16_t>(count_index);
                        work.layout_alt = alt;
                        work.bolt_index = static_cast<std::int16_t>(bolt);
                        work.connector_index = static_cast<std::int16_t>(connector);
                        work.spacing_index = static_cast<std::int16_t>(spacing);
                        const RecalcOutcome outcome = recalculate_design(work, table);
                        if (outcome == RecalcOutcome::zero_dimension) {
                            // Nothing varied here touches the sections: no candidate can be calculated.
                            SearchResult none;
                            none.calculable = false;
                            return none;
                        }
                        // Passes that stop for any other reason are neither counted nor judged.
                        if (outcome != RecalcOutcome::done) continue;
                        ++result.candidates;
                        const Verdict v = judge_design(work, table);
                        for (int i = 0; i < kDesignCheckCount; ++i) result.failures[i] += v.failed[i] ? 1 : 0;
                        if (v.passes()) result.passing.push_back(suggestion_of(work, table));
                    }
                }
            }
        }
    }
    // Candidates that better_suggestion cannot tell apart keep their loop order.
    std::stable_sort(result.passing.begin(), result.passing.end(), better_suggestion);
    return result;
}

// Only inputs are written here; the suggestion's results return with the next calculation pass.
void apply_suggestion(DesignInputs& s, const Suggestion& suggestion) {
    s.bolt_index = suggestion.bolt_index;
    s.bolt_count_index = suggestion.bolt_count_index;
    s.layout_alt = suggestion.layout_alt;
    s.spacing_index = suggestion.spacing_index;
    s.connector_index = suggestion.connector_index;
    s.manual_he = false;
}

}  // namespace lodrex
