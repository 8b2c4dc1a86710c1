#include "geometry/spacing_rules.h"

#include "geometry/layouts.h"

namespace lodrex {

void compute_spacing_table(const DesignState& s, SpacingTable& table) {
    (void)s;
    table.reset();
}

void update_alternatives(DesignState& s) {
    const int n = s.bolt_count;
    if (n != 1 && n != 2 && n != 3 && n != 4 && n != 6) return;
    s.alternatives_available = has_alternatives(type_digit(s), n);
}

}  // namespace lodrex
