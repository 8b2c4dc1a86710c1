/*
 * Places sheet text through one surface and records the extent of every printed item. Later items
 * can then be shifted right past earlier text on the same visual row; overlay prints and records
 * without shifting.
 */
#include "detail/sheet_writer.h"

#include <algorithm>
#include <cmath>

namespace lodrex {

double SheetWriter::free_x(double x, double top, double width) const {
    const double h = s_.text_height();
    // Repeats until a whole pass moves nothing, because clearing one text can push the item into
    // another text already checked in that pass.
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& e : printed_) {
            // Rows closer than about half a line count as the same visual row.
            const bool same_row = std::fabs(e.top - top) < 0.6 * std::max(e.height, h);
            if (same_row && e.left < x + width && e.right + kGap > x) {
                x = e.right + kGap;
                moved = true;
            }
        }
    }
    return x;
}

double SheetWriter::put_at(double x, double top, std::string_view text) {
    return overlay(free_x(x, top, s_.text_width(text)), top, text);
}

double SheetWriter::overlay(double x, double top, std::string_view text) {
    s_.current_x = x;
    s_.current_y = top;
    s_.print(text);
    const double right = x + s_.text_width(text);
    // Recorded even for overlay, so later put calls steer clear of it as well.
    printed_.push_back({x, right, top, s_.text_height()});
    return right;
}

double SheetWriter::put(double x, double offset, std::string_view text) { return put_at(x, y(offset), text); }

}  // namespace lodrex
