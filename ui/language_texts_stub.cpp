// Placeholder until the caption sets land.
#include "ui/language_texts.h"

namespace lodrex {

void apply_language_texts(QWidget*, const DesignState&) {}
void apply_class_dialog_texts(QWidget*, const std::string&) {}

}  // namespace lodrex
