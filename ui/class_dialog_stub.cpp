// Placeholder until the class dialog lands.
#include "ui/class_dialog.h"

namespace lodrex {

void show_class_dialog(QWidget*, DesignState&, const std::function<void()>&) {}

}  // namespace lodrex
