// The minimum-distance table of the current bolt layout: rows a1..a12 (member 1) and b1..b12
// (member 2) with the bolt and connector minima and their formula texts, and one sum per member
// of the distances that stack up across its depth. Refilled on every calculation pass.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lodrex {

struct SpacingRow {
    std::string label;  // row name, e.g. "a3"; empty for a row the layout does not use
    std::string bolt_text;
    float bolt_min = 0.0f;
    std::string connector_text;
    float connector_min = 0.0f;
};

struct SpacingSum {
    std::string label;  // e.g. "a1 + a2"
    float bolt_sum = 0.0f;
    float connector_sum = 0.0f;
};

struct SpacingTable {
    std::array<SpacingRow, 12> a;  // a[0] is row a1
    std::array<SpacingRow, 12> b;
    SpacingSum sum_1;  // member 1, compared with h1
    SpacingSum sum_2;  // member 2, compared with h2

    // Empties every text and zeroes every number; keeps the strings' storage for the next pass.
    void reset();
    // Row by name ("a1".."a12", "b1".."b12"); nullptr for any other name.
    const SpacingRow* row(std::string_view name) const;
    SpacingRow* row(std::string_view name);
};

}  // namespace lodrex
