// The minimum-distance table of the current bolt layout: rows a1..a12 (member 1) and b1..b12
// (member 2) with the bolt and connector minima and their formulas, and one sum per member of the
// distances that stack up across its depth. Refilled on every calculation pass, which only sets
// numbers and points at the rule tables' texts; a formula is written out when a reader asks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lodrex {

// A row's place in the table: a1..a12 are 0..11, b1..b12 are 12..23.
using RowIndex = std::int8_t;
inline constexpr RowIndex kNoRow = -1;
inline constexpr int kRowsPerMember = 12;

// The place of a row name ("a1".."a12", "b1".."b12"); kNoRow for any other text.
constexpr RowIndex row_index(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || (name[0] != 'a' && name[0] != 'b')) return kNoRow;
    int n = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return kNoRow;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > kRowsPerMember) return kNoRow;
    return static_cast<RowIndex>((name[0] == 'a' ? 0 : kRowsPerMember) + n - 1);
}

inline constexpr std::array<std::string_view, 2 * kRowsPerMember> kRowNames{
    "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11", "a12",
    "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10", "b11", "b12"};

// The name of the row at a place ("a1".."b12"); empty for kNoRow.
constexpr std::string_view row_name(RowIndex i) {
    return i < 0 || i >= 2 * kRowsPerMember ? std::string_view{} : kRowNames[static_cast<std::size_t>(i)];
}

// A formula as the rules give it: a fixed text of the rule tables, or the chosen spacing along
// the grain, k x d, which is formatted only when it is read.
class SpacingFormula {
  public:
    constexpr SpacingFormula() = default;
    constexpr SpacingFormula(const char* fixed) : fixed_(fixed) {}  // NOLINT: a text is a formula
    static constexpr SpacingFormula chosen(int k) {
        SpacingFormula f;
        f.k_ = k;
        f.chosen_ = true;
        return f;
    }
    // "k x d" for the chosen spacing, the fixed text otherwise (empty for none).
    std::string text() const;

  private:
    // All zero is the empty formula, so that an empty table is all zero.
    const char* fixed_ = nullptr;
    int k_ = 0;
    bool chosen_ = false;
};

struct SpacingRow {
    std::string_view label;  // row name, e.g. "a3"; empty for a row the layout does not use
    SpacingFormula bolt_formula;
    float bolt_min = 0.0f;
    SpacingFormula connector_formula;
    float connector_min = 0.0f;

    std::string bolt_text() const { return bolt_formula.text(); }
    std::string connector_text() const { return connector_formula.text(); }
};

struct SpacingSum {
    std::string_view label;  // e.g. "a1 + a2"
    float bolt_sum = 0.0f;
    float connector_sum = 0.0f;
};

struct SpacingTable {
    std::array<SpacingRow, kRowsPerMember> a;  // a[0] is row a1
    std::array<SpacingRow, kRowsPerMember> b;
    SpacingSum sum_1;  // member 1, compared with h1
    SpacingSum sum_2;  // member 2, compared with h2

    // Empties every row and sum.
    void reset();
    // Row by place; nullptr for kNoRow.
    const SpacingRow* at(RowIndex i) const { return const_cast<SpacingTable*>(this)->at(i); }
    SpacingRow* at(RowIndex i) {
        if (i < 0 || i >= 2 * kRowsPerMember) return nullptr;
        return i < kRowsPerMember ? &a[static_cast<std::size_t>(i)] : &b[static_cast<std::size_t>(i - kRowsPerMember)];
    }
    // Row by name ("a1".."a12", "b1".."b12"); nullptr for any other name.
    const SpacingRow* row(std::string_view name) const { return at(row_index(name)); }
    SpacingRow* row(std::string_view name) { return at(row_index(name)); }
};

}  // namespace lodrex
