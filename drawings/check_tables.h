// The check tables beside the spacing diagrams: for the current layout, every row of the spacing
// table (name, formula, minimum) and each member's depth sum in green when it fits and red when
// it does not, grouped by dashed separators; the bolt table may end with a note on small angles.
// The bolt surface gets the bolt texts and sums, the connector surface the connector ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "spacing/spacing_table.h"
#include "model/design_state.h"
#include "surface/drawing_surface.h"

namespace lodrex {

struct CheckItem {
    enum class Kind { row, sum_1, sum_2, separator };
    Kind kind = Kind::row;
    std::string row;  // the row name, for Kind::row
    double line = 0;  // line index k: the item is printed at y = 99 - k x step
};

struct CheckTableLayout {
    double step = 5;
    std::vector<CheckItem> items;  // in printing order
};

// The item sequence of a layout code ("1.6. "); nullptr for an unknown code.
const CheckTableLayout* find_check_table_layout(std::string_view layout_code);

// Prints both tables of the layout selected by the state (type digit of the shear code, bolt
// count, layout_alt) from an already computed table. The surfaces are expected to have the
// scale 0..100 with y upwards and to have been cleared by the caller; text uses each surface's
// current font, of which only bold is changed.
void show_spacing_tables(const DesignState& s, const SpacingTable& table, DrawingSurface& bolt_surface,
                         DrawingSurface& connector_surface);

// A minimum in whole millimetres, at least two digits; two leading blanks below 100 (decided
// on the unrounded value) keep two- and three-digit values aligned.
std::string format_minimum(float value);
// A whole number with at least two digits ("00").
std::string format_whole(double value);

}  // namespace lodrex
