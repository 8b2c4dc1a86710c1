// The design assistant: tries every fastener arrangement the engineer could pick for the present
// connection and keeps those that pass every check, best first.
//
// Kept as they are: members, timber, classes, load, angle, connection type, shear case and the
// fastener system (bolts only, or bolts with connectors). Varied: the bolt (size and grade), the
// bolt count, the a/b arrangement where the count offers one, the spacing along the grain and,
// with connectors, the connector (pairs the program refuses are skipped without a word).
//
// The spacing is varied only for layouts with a row whose spacing is chosen. In the other
// layouts no distance and no result depends on it, so they are tried once, with spacing 0 (5d),
// instead of sixteen identical times.
//
// Every candidate is the full calculation pass on a copy of the design with the candidate's
// inputs and manual he switched off, so its results are exactly what the window shows once the
// suggestion is applied (apply_suggestion) and recalculated.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/verdict.h"
#include "model/design_state.h"

namespace lodrex {

struct Suggestion {
    // The inputs that change. layout_alt is either placing where the count offers an arrangement
    // choice and the design's own value otherwise; connector_index is the design's own value
    // when bolts are used alone.
    std::int16_t bolt_index = 0;
    std::int16_t bolt_count_index = 0;
    LayoutAlt layout_alt = LayoutAlt::a;
    std::int16_t spacing_index = 0;
    std::int16_t connector_index = 0;

    // The results of the pass.
    std::string layout_code;  // "t.n.a"
    int bolt_count = 0;
    bool spacing_applies = false;  // the layout has a row with the chosen spacing, so it counts
    bool with_connectors = false;
    float utilisation = 0.0f;
    float splitting_ratio = 0.0f;
    float bolt_sum_1 = 0.0f, bolt_sum_2 = 0.0f;  // stacked bolt minima across members 1 and 2
    float connector_sum_1 = 0.0f, connector_sum_2 = 0.0f;  // the same for connectors (0 without)
    float h1 = 0.0f, h2 = 0.0f;  // the member depths they are checked against

    // The sum that decides the member's depth check: the larger of the bolt and the connector
    // sum with connectors, the bolt sum without.
    float governing_sum_1() const;
    float governing_sum_2() const;
    // That sum as a share of the member's depth (1.0 = exactly full).
    float depth_use_1() const;
    float depth_use_2() const;
};

struct SearchResult {
    // False when the design itself cannot be calculated (a section dimension is 0): no
    // candidate was tried.
    bool calculable = true;
    std::vector<Suggestion> passing;  // every passing candidate, best first
    int candidates = 0;  // calculation passes run (refused pairs not counted)
    // How many candidates failed each check (a candidate may fail several), by DesignCheck.
    std::array<int, kDesignCheckCount> failures{};

    // The check that failed most often (the first in DesignCheck order on a tie); nothing when no
    // candidate was tried or none failed.
    std::optional<DesignCheck> most_failed() const;
};

// Best first: fewest bolts, then the smaller bolt diameter, the lower grade, the smaller
// connector, the smaller spacing; equal on all of these (the two arrangements of a count), the
// lower utilisation first.
bool better_suggestion(const Suggestion& x, const Suggestion& y);

// Runs the search around the design as it stands. The design is not changed.
SearchResult search_designs(const DesignState& current);

// Writes the suggestion's inputs into the design and switches manual he off, so that the next
// calculation pass gives the suggestion's results.
void apply_suggestion(DesignInputs& s, const Suggestion& suggestion);

}  // namespace lodrex
