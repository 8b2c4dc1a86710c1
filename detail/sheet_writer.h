// Line-by-line text placement for the detailed sheet: a running line number L whose base height
// is 98 - 2.5 L, items at a column x and an offset from that height. The columns were planned
// for a narrower face than the ones installed, so an item that would run into a text already
// printed on the same visual row moves right just past it instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "surface/drawing_surface.h"

namespace lodrex {

class SheetWriter {
  public:
    explicit SheetWriter(DrawingSurface& surface) : s_(surface) {}

    double L = 0;  // running line number
    double y(double offset = 0) const { return 98.0 - 2.5 * L + offset; }

    // Prints in the surface's current font and colour at (x, y(offset)), moved right past any
    // earlier text on the same visual row that it would overlap; returns the right end.
    double put(double x, double offset, std::string_view text);
    // The same at an absolute top y.
    double put_at(double x, double top, std::string_view text);
    // Prints exactly at (x, top) over whatever is there (a numerator over its bar).
    double overlay(double x, double top, std::string_view text);
    // Where a text of the given width would print: x, or just right of the texts it would overlap.
    double free_x(double x, double top, double width) const;

    double width(std::string_view text) const { return s_.text_width(text); }
    DrawingSurface& surface() { return s_; }

    static constexpr double kGap = 0.5;  // between a moved item and the text it clears

  private:
    struct Extent {
        double left, right, top, height;
    };
    DrawingSurface& s_;
    std::vector<Extent> printed_;
};

}  // namespace lodrex
