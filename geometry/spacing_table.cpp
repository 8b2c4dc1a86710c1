#include "geometry/spacing_table.h"

namespace lodrex {

SpacingRow* SpacingTable::row(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || (name[0] != 'a' && name[0] != 'b')) return nullptr;
    int n = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return nullptr;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > 12) return nullptr;
    return &(name[0] == 'a' ? a : b)[static_cast<std::size_t>(n - 1)];
}

const SpacingRow* SpacingTable::row(std::string_view name) const {
    return const_cast<SpacingTable*>(this)->row(name);
}

}  // namespace lodrex
