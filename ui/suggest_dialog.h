// "Foreslå..." / "Suggest...": the design assistant's modal list of the best fastener arrangements
// for the present design. The dialog only chooses; the main window applies the choice through its
// own handlers.
#pragma once

#include "calc/design_search.h"

class QDialog;
class QWidget;

namespace lodrex {

struct DesignState;

inline constexpr int kSuggestionsShown = 20;

// Runs the search around `current`, shows the best 20 in the language of `current` and waits.
// Returns true and fills *chosen with the selected row when OK is pressed; false on Cancel, on
// closing the dialog, and when nothing passes (the dialog then says so and names the check that
// fails most often).
bool show_suggest_dialog(QWidget* main_window, const DesignState& current, Suggestion* chosen);

// The dialog built from a search result, but not shown (show_suggest_dialog and the tests share
// it). Its table is "Tbl_suggestions" with one row per suggestion shown, the text above it
// "Lbl_suggest_summary", and the buttons are in "Box_suggest_buttons".
QDialog* make_suggest_dialog(QWidget* main_window, const DesignState& current, const SearchResult& result);
// The selected row of such a dialog (an index into result.passing), or -1 when none is.
int selected_suggestion(const QDialog* dialog);

}  // namespace lodrex
