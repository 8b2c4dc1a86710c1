// A bolt layout in the words an engineer reads ("2 bolts in a row along the bottom chord"), made
// from the layout table (count, rows, fasteners per row) and the members the load runs along.
#pragma once

#include <QString>
#include <string>

#include "model/design_enums.h"

namespace lodrex {

struct Layout;

// The arrangement of the layout's bolts in the language,
// with " (Alt. 1)" or " (Alt. 2)" where the count offers the two buttons.
QString layout_words(const Layout& layout, Language language);

}  // namespace lodrex
