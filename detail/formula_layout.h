// A small typesetter for the failure-mode formulas: text runs, rows, fractions with a bar, square
// roots with their bar over the radicand, subscripts, superscripts and brackets that grow with
// their content. Layout happens in points with the serif formula font's own advance widths, so a
// formula is measured without a display; the result becomes a Picture that any surface replays.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lodrex {

class Picture;

namespace formula {

// The face every formula is set in ("Times New Roman" resolves to a metric-compatible serif).
inline constexpr const char* kFontName = "Times New Roman";

// Advance width of a text in the formula font, in points.
double text_advance(const std::string& utf8, double size, bool italic);

// One mark of a laid-out formula, relative to the formula's origin (its left end on the
// baseline), in points with y growing upwards. A text mark is anchored on its baseline.
struct Ink {
    enum class Kind { text, line };
    Kind kind = Kind::text;
    double x = 0, y = 0;  // text: left end on the baseline; line: first end
    double x2 = 0, y2 = 0;  // line: second end
    std::string text;
    double size = 0;
    bool italic = false;
};

// A laid-out piece: its extent around its baseline and its marks.
struct Box {
    double width = 0, ascent = 0, descent = 0;
    std::vector<Ink> ink;
    void place(const Box& other, double dx, double dy);  // copies other's marks, shifted
};

class Node {
  public:
    virtual ~Node() = default;
    virtual Box layout(double size) const = 0;
};
using Expr = std::shared_ptr<const Node>;

Expr text(std::string s);  // upright: numbers, subscripts, names
Expr italic(std::string s);  // a variable
Expr op(std::string s);  // a binary operator or relation with space on both sides
Expr space(double em);  // horizontal space in ems of the current size
Expr row(std::vector<Expr> items);
Expr frac(Expr numerator, Expr denominator);
Expr root(Expr radicand);
Expr sub(Expr base, Expr subscript);
Expr sup(Expr base, Expr superscript);
Expr subsup(Expr base, Expr subscript, Expr superscript);
Expr parens(Expr body);  // ( ... )
Expr brackets(Expr body);  // [ ... ]
Expr scaled(Expr body, double factor);  // the body at a smaller (or larger) size

// Lays the formula out at the given size and records it as a picture whose nominal size is the
// formula's extent plus a margin on every side (points).
std::shared_ptr<const Picture> to_picture(const Expr& formula, double size, double margin = 2.0);

}  // namespace formula
}  // namespace lodrex
