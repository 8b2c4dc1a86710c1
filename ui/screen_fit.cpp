/*
 * Fits a top-level window's frame inside its screen's free area. available_area picks the screen
 * and window_frame measures or guesses the border. fitted_geometry shrinks and places the client
 * rectangle, and keep_on_screen applies the result to a live widget, first lowering its minimum or
 * fixed size so that setGeometry can shrink it.
 */
#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace lodrex {

QRect fitted_geometry(QSize wanted, const QRect& available, const QMargins& frame, int top_gap) {
    // Without a screen, the wanted size is returned at the origin and is not shrunk.
    if (available.isEmpty()) return QRect(QPoint(0, 0), wanted);
    const int room_w = std::max(1, available.width() - frame.left() - frame.right());
    const int room_h = std::max(1, available.height() - frame.top() - frame.bottom());
    const QSize size(std::min(wanted.width(), room_w), std::min(wanted.height(), room_h));
    const int x = available.left() + frame.left() + (room_w - size.width()) / 2;
    // Example: room_h 700, height 600 and top_gap 40 give gap 40; with height 680 the gap is
    // clamped to 20, so the bottom frame still fits.
    const int gap = std::clamp(room_h - size.height(), 0, std::max(0, top_gap));
    const int y = available.top() + frame.top() + gap;
    return QRect(QPoint(x, y), size);
}

QRect available_area(const QWidget* w) {
    const QScreen* screen = w ? w->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins window_frame(const QWidget* w) {
    if (w && w->isVisible()) {
        const QRect outer = w->frameGeometry(), inner = w->geometry();
        const QMargins real(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                            outer.bottom() - inner.bottom());
        // A zero top margin means no title bar has been measured yet, so the guessed frame below
        // is used instead.
        if (real.top() > 0) return real;
    }
    // Before the window manager has framed the window: a usual title bar and border.
    return QMargins(4, 30, 4, 4);
}

void keep_on_screen(QWidget* w) {
    if (!w) return;
    const QRect available = available_area(w);
    if (available.isEmpty()) return;
    const QMargins frame = window_frame(w);
    const QRect outer = w->geometry().marginsAdded(frame);
    if (available.contains(outer)) return;
    const bool fixed = w->minimumSize() == w->maximumSize();
    QRect fitted = fitted_geometry(w->size(), available, frame);
    // A window that fits but hangs over an edge keeps its size and slides inside.
    if (fitted.size() == w->size()) {
        // QRect::right() is left + width - 1, hence the + 1: the far edge of the frame lands
        // exactly on the free area's last pixel.
        const int x = std::clamp(w->x(), available.left() + frame.left(),
                                 available.right() - frame.right() - w->width() + 1);
        const int y = std::clamp(w->y(), available.top() + frame.top(),
                                 available.bottom() - frame.bottom() - w->height() + 1);
        fitted.moveTopLeft(QPoint(x, y));
    }
    if (fixed)
        w->setFixedSize(fitted.size());
    else
        w->setMinimumSize(w->minimumSize().boundedTo(fitted.size()));
    w->setGeometry(fitted);
}

}  // namespace lodrex
