// The fixed texts of the four explanation windows in both languages, as data: one list of rows per
// window and language, drawn top-down by draw_explanation (explanation_drawing.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/design_enums.h"

namespace lodrex {

enum class ExplanationKind { load_duration, service_class, effective_bolts, splitting };

inline constexpr ExplanationKind kExplanationKinds[] = {ExplanationKind::load_duration, ExplanationKind::service_class,
                                                        ExplanationKind::effective_bolts, ExplanationKind::splitting};

namespace explanation {

// How a row is drawn: headings bold, notes blue, everything else plain black.
enum class Style { plain, heading, note };

// Where a piece of a row goes: at the left margin, in the description column (beside a label at
// the margin), right after the previous piece, or as a subscript after `anchor` (the first
// characters of the row's first piece).
enum class Cell { margin, column, after, subscript };

struct Piece {
    Cell cell = Cell::margin;
    std::string_view text;
    std::string_view anchor;  // subscripts only
};

// A row is a line of text, an empty line, or a picture that takes the height of `lines` rows.
enum class RowKind { text, gap, effective_bolts_formula, splitting_formula, splitting_sketch };

struct Row {
    RowKind kind = RowKind::text;
    Style style = Style::plain;
    std::vector<Piece> pieces;
    double lines = 1;  // height in rows
};

// The rows of a window in a language.
const std::vector<Row>& rows(ExplanationKind kind, Language language);

// The window caption in a language.
std::string_view caption(ExplanationKind kind, Language language);

// Every text of a window in a language, in drawing order (pieces of one row one after another).
std::vector<std::string> texts(ExplanationKind kind, Language language);

}  // namespace explanation
}  // namespace lodrex
