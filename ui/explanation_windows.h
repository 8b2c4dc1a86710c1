// The four explanation windows (load-duration classes, service classes, effective number of
// fasteners, splitting) and the functions the main window and the class dialog call to open them.
#pragma once

#include <string>

#include "guide/explanation_texts.h"

class QDialog;
class QWidget;

namespace lodrex {

// Opens the explanation window of a kind modally over main_window, captioned and drawn in the
// language. Its size is a fixed share of the main window's.
void show_explanation(QWidget* main_window, ExplanationKind kind, Language language);

// The same window, built but not shown (the caller owns it). Its white picture box is the child
// "Pic_explanation" and its button "Cmd_ok"; the content is drawn whenever the window is shown or
// resized, and once when it is built.
QDialog* make_explanation_window(QWidget* main_window, ExplanationKind kind, Language language);

}  // namespace lodrex
