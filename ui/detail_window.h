// The detailed calculation sheet window, modal over the main window.
#pragma once

class QWidget;

namespace lodrex {

struct DesignState;
struct SpacingTable;

void show_detail_window(QWidget* main_window, const DesignState& s, const SpacingTable& table);

}  // namespace lodrex
