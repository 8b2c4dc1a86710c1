/*
 * Formats a formula's text only when read, and empties tables by default-assignment.
 */
#include "spacing/spacing_table.h"

namespace lodrex {

std::string SpacingFormula::text() const {
    if (chosen_) return std::to_string(k_) + " x d";
    return fixed_ != nullptr ? fixed_ : "";
}

void SpacingTable::reset() { *this = SpacingTable{}; }

}  // namespace lodrex
