/*
 * Clears and looks up the minimum-distance table in place. reset() empties every row and both sums
 * while keeping their string storage. row() turns a name such as "b7" into a pointer to its slot,
 * and the const overload reuses the same parsing.
 */
#include "geometry/spacing_table.h"

namespace lodrex {

namespace {
void clear_row(SpacingRow& r) {
    r.label.clear();
    r.bolt_text.clear();
    r.connector_text.clear();
    r.bolt_min = 0.0f;
    r.connector_min = 0.0f;
}
void clear_sum(SpacingSum& s) {
    s.label.clear();
    s.bolt_sum = 0.0f;
    s.connector_sum = 0.0f;
}
}  // namespace

void SpacingTable::reset() {
    for (auto& r : a) clear_row(r);
    for (auto& r : b) clear_row(r);
    clear_sum(sum_1);
    clear_sum(sum_2);
}

SpacingRow* SpacingTable::row(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || (name[0] != 'a' && name[0] != 'b')) return nullptr;
    int n = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return nullptr;
        n = n * 10 + (c - '0');
    }
    // Names of two or three characters pass the earlier check, so "a0" or "b99" get this far; only
    // 1..12 remain, and "a12" becomes a[11].
    if (n < 1 || n > 12) return nullptr;
    return &(name[0] == 'a' ? a : b)[static_cast<std::size_t>(n - 1)];
}

const SpacingRow* SpacingTable::row(std::string_view name) const {
    return const_cast<SpacingTable*>(this)->row(name);
}

}  // namespace lodrex
