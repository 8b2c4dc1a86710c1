// Placeholder until the detail window lands.
#include "ui/detail_window.h"

namespace lodrex {

void show_detail_window(QWidget*, const DesignState&, const SpacingTable&) {}

}  // namespace lodrex
