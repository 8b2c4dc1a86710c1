// The detailed calculation sheet window, modal over the main window.
#pragma once

#include <memory>

class QDialog;
class QWidget;

namespace lodrex {

struct DesignState;
struct SpacingTable;

// Opens Frm_lodrex_detailed modally and returns when "OK" (or the window's close button) closes it.
void show_detail_window(QWidget* main_window, const DesignState& s, const SpacingTable& table);

// The same window, built and placed but not yet shown; it keeps its own copy of the design.
std::unique_ptr<QDialog> make_detail_window(QWidget* main_window, const DesignState& s, const SpacingTable& table);

}  // namespace lodrex
