// "Foreslå..." / "Suggest...": the design assistant's modal list of the best fastener arrangements
// for the present design. The dialog only chooses; the main window applies the choice through its
// own handlers.
#pragma once

#include <vector>

#include "calc/design_search.h"

class QDialog;
class QWidget;

namespace lodrex {

struct DesignState;

// Runs the search around `current`, shows the best design of each bolt arrangement in the language
// of `current` and waits.
// Returns true and fills *chosen with the selected row when OK is pressed; false on Cancel, on
// closing the dialog, and when nothing passes (the dialog then says so and names the check that
// fails most often).
bool show_suggest_dialog(QWidget* main_window, const DesignState& current, Suggestion* chosen);

// The rows the dialog shows: for each arrangement (layout code) the first of its passing designs,
// in the search's order; so each layout appears once, with its smallest passing bolt and the
// smallest spacing that passes with it. Indexes into result.passing.
std::vector<int> suggestion_rows(const SearchResult& result);

// The dialog built from a search result, but not shown (show_suggest_dialog and the tests share
// it). Its table is "Tbl_suggestions" with one row per entry of suggestion_rows, the text above it
// "Lbl_suggest_summary", and the buttons are in "Box_suggest_buttons".
QDialog* make_suggest_dialog(QWidget* main_window, const DesignState& current, const SearchResult& result);
// The selected row of such a dialog (an index into result.passing), or -1 when none is.
int selected_suggestion(const QDialog* dialog);

}  // namespace lodrex
