// Keeping windows on the screen they open on: the main window and every dialog take the size they
// were designed with when the screen has room, and shrink to the screen's free area (inside panels
// and docks) when it has not, with their title bar and frame on the screen too.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace lodrex {

// The main window as it was designed: 1024 x 741 (client area, in device-independent pixels).
inline constexpr QSize kDesignWindowSize{1024, 741};

// Where a window of client size `wanted` goes on a screen whose free area is `available`, given
// the frame the window manager adds (title bar and borders): the size shrinks to what fits, the
// frame lies inside the free area, the window is centred across it and starts `top_gap` below its
// top edge when there is room for that.
QRect fitted_geometry(QSize wanted, const QRect& available, const QMargins& frame, int top_gap = 0);

// The free area of the screen the widget is on (or the primary screen), empty without a screen.
QRect available_area(const QWidget* w);

// The frame the window manager puts around a top-level window: the real one once the window is
// shown with a frame, otherwise a typical title bar and border.
QMargins window_frame(const QWidget* w);

// Shrinks a top-level window (also one of fixed size) to its screen's free area and moves it
// inside that area; a window that fits keeps its size and, if it is wholly on the screen, its place.
void keep_on_screen(QWidget* w);

}  // namespace lodrex
