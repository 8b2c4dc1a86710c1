/*
 * Lays out formulas as a tree of shared nodes. Each node's layout(size) returns a Box measured in
 * points from its baseline: a width, an ascent, a descent, and ink (text runs and line segments).
 * Parents lay out their children first and move the children's ink into place with Box::place. The
 * factory functions build these trees, and to_picture lays one out once and records its ink as a
 * picture.
 */
#include "detail/formula_layout.h"

#include <algorithm>
#include <cmath>

#include "surface/picture.h"

namespace lodrex::formula {
namespace {

// Proportions of the serif face and of the layout, in ems of the current size.
constexpr double kInkAscent = 0.69;  // digits, capitals and ascenders
constexpr double kInkDescent = 0.22;  // descenders and commas
// Ink text is printed from the top of its box, so to_picture raises each text's baseline position
// by this much.
constexpr double kFaceAscent = 0.891;  // baseline below the top of the text box
constexpr double kAxis = 0.25;  // height of the minus sign: fraction bars sit here
constexpr double kScriptScale = 0.7;
constexpr double kOpSpace = 0.2;

class TextNode : public Node {
  public:
    TextNode(std::string s, bool italic) : s_(std::move(s)), italic_(italic) {}
    // Ascent and descent are fixed proportions, not measured from the actual glyphs, so "x" and
    // "H" get the same height. The width is the sum of the table advances, e.g. "a" at size 10 is
    // 444/1000 × 10 = 4.44.
    Box layout(double size) const override {
        Box b;
        b.width = text_advance(s_, size, italic_);
        b.ascent = kInkAscent * size;
        b.descent = kInkDescent * size;
        Ink ink;
        ink.text = s_;
        ink.size = size;
        ink.italic = italic_;
        b.ink.push_back(std::move(ink));
        return b;
    }

  private:
    std::string s_;
    bool italic_;
};

class SpaceNode : public Node {
  public:
    explicit SpaceNode(double em) : em_(em) {}
    Box layout(double size) const override {
        Box b;
        b.width = em_ * size;
        return b;
    }

  private:
    double em_;
};

class RowNode : public Node {
  public:
    explicit RowNode(std::vector<Expr> items) : items_(std::move(items)) {}
    // Places each item on the shared baseline at the running width, so "a" then "b" at size 10
    // puts "b" at x = 4.44. The row's ascent and descent are the largest among its items.
    Box layout(double size) const override {
        Box b;
        for (const auto& item : items_) {
            const Box part = item->layout(size);
            b.place(part, b.width, 0);
            b.width += part.width;
            b.ascent = std::max(b.ascent, part.ascent);
            b.descent = std::max(b.descent, part.descent);
        }
        return b;
    }

  private:
    std::vector<Expr> items_;
};

Ink line_ink(double x1, double y1, double x2, double y2) {
    Ink ink;
    ink.kind = Ink::Kind::line;
    ink.x = x1;
    ink.y = y1;
    ink.x2 = x2;
    ink.y2 = y2;
    return ink;
}

class FracNode : public Node {
  public:
    FracNode(Expr num, Expr den) : num_(std::move(num)), den_(std::move(den)) {}
    // Raises the numerator until its descent clears the axis by gap, and lowers the denominator
    // until its ascent does. At size 10 with plain texts, num_shift = 2.5 + 1.4 + 2.2 = 6.1 and
    // den_shift = 2.5 − 1.4 − 6.9 = −5.8, which gives an ascent of 13.0 and a descent of 8.0.
    Box layout(double size) const override {
        const Box num = num_->layout(size), den = den_->layout(size);
        const double pad = 0.12 * size, gap = 0.14 * size, axis = kAxis * size;
        Box b;
        b.width = std::max(num.width, den.width) + 2 * pad;
        const double num_shift = axis + gap + num.descent;
        const double den_shift = axis - gap - den.ascent;
        b.place(num, (b.width - num.width) / 2, num_shift);
        b.place(den, (b.width - den.width) / 2, den_shift);
        // The bar starts and stops 0.4 pad inside each edge, so it overhangs the wider part by 0.6
        // pad on each side.
        b.ink.push_back(line_ink(0.4 * pad, axis, b.width - 0.4 * pad, axis));
        b.ascent = num_shift + num.ascent;
        b.descent = -den_shift + den.descent;
        return b;
    }

  private:
    Expr num_, den_;
};

// A radical sign drawn as a polyline: a short rising tick, the long stroke down to the bottom
// of the radicand, the stroke up to the bar, and the bar over the whole radicand.
class RootNode : public Node {
  public:
    explicit RootNode(Expr body) : body_(std::move(body)) {}
    // The stem's top x grows with the radicand's height, so taller bodies get a wider slant. At
    // size 10 with a text body, bar = 8.5, bottom = −2.4, stem = 5 + 0.04 × 10.9 = 5.436, and the
    // body starts at 6.236.
    Box layout(double size) const override {
        const Box body = body_->layout(size);
        const double gap = 0.16 * size;
        const double bar = body.ascent + gap;
        const double bottom = -body.descent - 0.02 * size;
        const double stem = 0.5 * size + 0.04 * (bar - bottom);
        Box b;
        b.ink.push_back(line_ink(0.02 * size, bottom + 0.32 * size, 0.13 * size, bottom + 0.40 * size));
        b.ink.push_back(line_ink(0.13 * size, bottom + 0.40 * size, 0.30 * size, bottom));
        b.ink.push_back(line_ink(0.30 * size, bottom, stem, bar));
        const double body_x = stem + 0.08 * size;
        b.place(body, body_x, 0);
        b.width = body_x + body.width + 0.1 * size;
        b.ink.push_back(line_ink(stem, bar, b.width - 0.02 * size, bar));
        b.ascent = bar + 0.05 * size;
        b.descent = -bottom;
        return b;
    }

  private:
    Expr body_;
};

class ScriptNode : public Node {
  public:
    ScriptNode(Expr base, Expr lower, Expr upper)
        : base_(std::move(base)), lower_(std::move(lower)), upper_(std::move(upper)) {}
    // The result starts as a copy of the base, ink included. Scripts are laid out at 0.7 of the
    // size and attached at the base's right edge. The subscript drops at least 0.18 em and the
    // superscript rises at least 0.36 em.
    Box layout(double size) const override {
        const Box base = base_->layout(size);
        Box b = base;
        double right = base.width;
        if (lower_) {
            const Box s = lower_->layout(size * kScriptScale);
            // At size 10 a text subscript has an ascent of 4.83, so 2.2 − 2.415 is negative and
            // the 1.8 minimum drop applies.
            const double drop = std::max(0.18 * size, base.descent - 0.5 * s.ascent);
            b.place(s, base.width, -drop);
            b.descent = std::max(b.descent, drop + s.descent);
            b.ascent = std::max(b.ascent, s.ascent - drop);
            right = std::max(right, base.width + s.width);
        }
        if (upper_) {
            const Box s = upper_->layout(size * kScriptScale);
            const double rise = std::max(0.36 * size, base.ascent - 0.6 * s.ascent);
            const double x = base.width + 0.03 * size;
            b.place(s, x, rise);
            b.ascent = std::max(b.ascent, rise + s.ascent);
            right = std::max(right, x + s.width);
        }
        // The width runs to whichever of the base or the scripts reaches farther right, plus a
        // small trailing space.
        b.width = right + 0.02 * size;
        return b;
    }

  private:
    Expr base_, lower_, upper_;
};

// Round or square delimiters: the font's glyphs around a one-line body, drawn strokes around a
// taller one (a fraction or a root inside).
class FenceNode : public Node {
  public:
    FenceNode(Expr body, bool square) : body_(std::move(body)), square_(square) {}
    Box layout(double size) const override {
        const Box body = body_->layout(size);
        // A TextNode's ascent and descent (0.69 and 0.22 em) pass this test, so plain rows get
        // font glyphs. A fraction, whose ascent is 1.3 em, gets drawn strokes.
        const bool one_line = body.ascent <= 0.8 * size && body.descent <= 0.3 * size;
        return one_line ? glyphs(body, size) : strokes(body, size);
    }

  private:
    Box glyphs(const Box& body, double size) const {
        const Expr open = std::make_shared<TextNode>(square_ ? "[" : "(", false);
        const Expr close = std::make_shared<TextNode>(square_ ? "]" : ")", false);
        Box b = open->layout(size);
        b.place(body, b.width + 0.02 * size, 0);
        b.width += body.width + 0.04 * size;
        const Box c = close->layout(size);
        b.place(c, b.width, 0);
        b.width += c.width;
        b.ascent = std::max(b.ascent, body.ascent);
        b.descent = std::max(b.descent, body.descent);
        return b;
    }

    Box strokes(const Box& body, double size) const {
        const double top = body.ascent + 0.08 * size, bottom = -body.descent - 0.08 * size;
        // The delimiter strip widens by 3% of the height it spans.
        const double w = 0.3 * size + 0.03 * (top - bottom);
        Box b;
        fence(b, 0, w, top, bottom, false);
        b.place(body, w + 0.06 * size, 0);
        b.width = w + 0.12 * size + body.width;
        fence(b, b.width, w, top, bottom, true);
        b.width += w;
        b.ascent = top;
        b.descent = -bottom;
        return b;
    }

    // One delimiter in the strip [x0, x0 + w]; mirrored for the closing one.
    void fence(Box& b, double x0, double w, double top, double bottom, bool closing) const {
        // Maps a fraction of the strip to x, mirrored for the closing delimiter so both open
        // toward the body.
        auto at = [&](double fx) { return closing ? x0 + w - fx * w : x0 + fx * w; };
        if (square_) {
            b.ink.push_back(line_ink(at(0.8), top, at(0.3), top));
            b.ink.push_back(line_ink(at(0.3), top, at(0.3), bottom));
            b.ink.push_back(line_ink(at(0.3), bottom, at(0.8), bottom));
            return;
        }
        // The round delimiter is a parabola in 14 chords for t from −1 to 1. It reaches 0.2 of the
        // strip at mid-height and 0.85 at the ends.
        constexpr int kSegments = 14;
        const double mid = (top + bottom) / 2, half = (top - bottom) / 2;
        auto point = [&](int i) {
            const double t = -1.0 + 2.0 * i / kSegments;
            return std::pair{at(0.85 - 0.65 * (1 - t * t)), mid + t * half};
        };
        for (int i = 0; i < kSegments; ++i) {
            const auto [xa, ya] = point(i);
            const auto [xb, yb] = point(i + 1);
            b.ink.push_back(line_ink(xa, ya, xb, yb));
        }
    }

    Expr body_;
    bool square_;
};

class ScaledNode : public Node {
  public:
    ScaledNode(Expr body, double factor) : body_(std::move(body)), factor_(factor) {}
    // Only the size changes; the body is neither moved nor padded.
    Box layout(double size) const override { return body_->layout(size * factor_); }

  private:
    Expr body_;
    double factor_;
};

}  // namespace

// Only ink is merged. Both endpoints are shifted, so text keeps its offset while lines keep their
// length. Width, ascent and descent stay the caller's job.
void Box::place(const Box& other, double dx, double dy) {
    for (Ink ink : other.ink) {
        ink.x += dx;
        ink.y += dy;
        ink.x2 += dx;
        ink.y2 += dy;
        this->ink.push_back(std::move(ink));
    }
}

Expr text(std::string s) { return std::make_shared<TextNode>(std::move(s), false); }
Expr italic(std::string s) { return std::make_shared<TextNode>(std::move(s), true); }
// Binary operators get 0.2 em of space on each side.
Expr op(std::string s) { return row({space(kOpSpace), text(std::move(s)), space(kOpSpace)}); }
Expr space(double em) { return std::make_shared<SpaceNode>(em); }
Expr row(std::vector<Expr> items) { return std::make_shared<RowNode>(std::move(items)); }
Expr frac(Expr numerator, Expr denominator) {
    return std::make_shared<FracNode>(std::move(numerator), std::move(denominator));
}
Expr root(Expr radicand) { return std::make_shared<RootNode>(std::move(radicand)); }
Expr sub(Expr base, Expr subscript) {
    // A null script tells ScriptNode to skip that side.
    return std::make_shared<ScriptNode>(std::move(base), std::move(subscript), nullptr);
}
Expr sup(Expr base, Expr superscript) {
    return std::make_shared<ScriptNode>(std::move(base), nullptr, std::move(superscript));
}
Expr subsup(Expr base, Expr subscript, Expr superscript) {
    return std::make_shared<ScriptNode>(std::move(base), std::move(subscript), std::move(superscript));
}
Expr parens(Expr body) { return std::make_shared<FenceNode>(std::move(body), false); }
Expr brackets(Expr body) { return std::make_shared<FenceNode>(std::move(body), true); }
Expr scaled(Expr body, double factor) { return std::make_shared<ScaledNode>(std::move(body), factor); }

// Maps points onto a picture scaled 0–100 on both axes, with y upward from the bottom edge. For a
// box of width 20, ascent 13 and descent 8 with a margin of 2, the picture is 24 × 25 points with
// the baseline at 10, and the origin lands at (8.33, 40).
std::shared_ptr<const Picture> to_picture(const Expr& formula, double size, double margin) {
    const Box box = formula->layout(size);
    const double w = box.width + 2 * margin;
    const double h = box.ascent + box.descent + 2 * margin;
    const double baseline = margin + box.descent;  // points above the bottom edge
    auto ux = [&](double x) { return (margin + x) / w * 100.0; };
    auto uy = [&](double y) { return (baseline + y) / h * 100.0; };

    PictureRecorder rec(w, h);
    rec.line_width = 1;
    for (const Ink& ink : box.ink) {
        if (ink.kind == Ink::Kind::line) {
            rec.line(ux(ink.x), uy(ink.y), ux(ink.x2), uy(ink.y2));
        } else {
            // The font is set again for each text, since sizes differ between scripts and their
            // bases.
            rec.set_font(kFontName, ink.size, false, ink.italic);
            // Text is anchored at the top of its box, the face's ascent above the baseline.
            rec.print_at(ux(ink.x), uy(ink.y + kFaceAscent * ink.size), ink.text);
        }
    }
    return rec.finish();
}

}  // namespace lodrex::formula
