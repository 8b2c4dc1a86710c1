#include "guide/explanation_drawing.h"

#include <algorithm>
#include <memory>

#include "surface/drawing_surface.h"
#include "surface/picture.h"
#include "guide/explanation_pictures.h"

namespace lodrex {
namespace {

using namespace explanation;

constexpr double kTop = 96, kBottom = 2;  // band the rows fill, y upwards
constexpr double kMargin = 2, kRight = 98;
constexpr double kGapLines = 0.6;  // an empty line is a little less than a text line
constexpr double kMaxStep = 7;  // rows of a short text do not spread over the whole box
constexpr double kEffectiveBoltsStep = 4;
constexpr double kMaxFont = 10, kMinFont = 5;  // points
constexpr double kFontPerStep = 0.62;  // font size as a share of the row height
constexpr double kScriptShare = 0.7;  // subscript size
constexpr double kPictureIndent = 3;
constexpr const char* kFont = "arial";

double lines_of(const Row& r) { return r.kind == RowKind::gap ? kGapLines : r.lines; }

struct Layout {
    double step = 4;  // row height, units
    double size = 8;  // font size, points
    double column = 20;  // left of the description column, units
};

// The description column starts a little right of the widest label that has a description.
double column_x(DrawingSurface& s, const std::vector<Row>& rows, double size) {
    s.set_font(kFont, size);
    double widest = 0;
    for (const Row& r : rows) {
        const bool has_column = std::any_of(r.pieces.begin(), r.pieces.end(),
                                            [](const Piece& p) { return p.cell == Cell::column; });
        if (!has_column) continue;
        for (const Piece& p : r.pieces)
            if (p.cell == Cell::margin) widest = std::max(widest, s.text_width(p.text));
    }
    return kMargin + widest + s.text_width("  ");
}

// Left x of each piece of a text row (the font of the row must be set).
std::vector<double> piece_x(DrawingSurface& s, const Row& r, const Layout& l) {
    std::vector<double> xs;
    double end = kMargin;
    for (const Piece& p : r.pieces) {
        double x = kMargin;
        switch (p.cell) {
            case Cell::margin: x = kMargin; break;
            case Cell::column: x = l.column; break;
            case Cell::after: {
                const std::string_view prev = r.pieces[xs.size() - 1].text;
                x = end + (prev.empty() || prev.back() == ' ' ? 0 : s.text_width(" "));
                break;
            }
            case Cell::subscript: x = xs.front() + s.text_width(p.anchor); break;
        }
        xs.push_back(x);
        if (p.cell != Cell::subscript) end = x + s.text_width(p.text);
    }
    return xs;
}

void set_row_font(DrawingSurface& s, const Row& r, double size) {
    s.set_font(kFont, size, r.style == Style::heading);
    s.fore_colour = r.style == Style::note ? kBlue : kBlack;
}

double row_width(DrawingSurface& s, const Row& r, const Layout& l) {
    if (r.kind != RowKind::text || r.pieces.empty()) return 0;
    set_row_font(s, r, l.size);
    const std::vector<double> xs = piece_x(s, r, l);
    double right = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) right = std::max(right, xs[i] + s.text_width(r.pieces[i].text));
    return right;
}

// The row height fills the band (or is fixed), the font follows the row height and shrinks until
// the widest row fits between the margins.
Layout fit(DrawingSurface& s, ExplanationKind kind, const std::vector<Row>& rows) {
    double total = 0;
    for (const Row& r : rows) total += lines_of(r);
    Layout l;
    const double band = kTop - kBottom;
    l.step = kind == ExplanationKind::effective_bolts ? kEffectiveBoltsStep : kMaxStep;
    l.step = std::min(l.step, band / std::max(total, 1.0));
    l.size = std::clamp(l.step * s.points_per_unit_y() * kFontPerStep, kMinFont, kMaxFont);
    for (int pass = 0; pass < 3; ++pass) {
        l.column = column_x(s, rows, l.size);
        double widest = 0;
        for (const Row& r : rows) widest = std::max(widest, row_width(s, r, l));
        if (widest <= kRight) break;
        l.size = std::max(kMinFont, l.size * (kRight - kMargin) / (widest - kMargin) * 0.98);
    }
    return l;
}

void draw_text_row(DrawingSurface& s, const Row& r, double y, const Layout& l) {
    set_row_font(s, r, l.size);
    const std::vector<double> xs = piece_x(s, r, l);
    const double row_height = s.text_height();
    for (std::size_t i = 0; i < r.pieces.size(); ++i) {
        const Piece& p = r.pieces[i];
        if (p.cell == Cell::subscript) {
            s.set_font(kFont, l.size * kScriptShare, r.style == Style::heading);
            s.print_at(xs[i], y - row_height * 0.45, p.text);
            set_row_font(s, r, l.size);
        } else {
            s.print_at(xs[i], y, p.text);
        }
    }
}

std::shared_ptr<const Picture> picture_of(RowKind kind, Language language) {
    switch (kind) {
        case RowKind::effective_bolts_formula: return effective_bolts_formula_picture();
        case RowKind::splitting_formula: return splitting_formula_picture();
        case RowKind::splitting_sketch: return splitting_sketch_picture(language);
        default: return nullptr;
    }
}

// A picture takes the band of its rows, keeps its proportions and grows at most a little past its
// own size.
void draw_picture_row(DrawingSurface& s, const Row& r, double y, const Layout& l, Language language) {
    const auto picture = picture_of(r.kind, language);
    if (!picture) return;
    const double band = r.lines * l.step;
    const double natural = picture->height_pt() / s.points_per_unit_y();
    double h = std::min(band * 0.92, natural * 1.3);
    double w = h * picture->width_pt() / picture->height_pt() / s.aspect();
    const double room = kRight - kMargin - kPictureIndent;
    if (w > room) {
        h *= room / w;
        w = room;
    }
    const double top = y - (band - h) / 2;
    s.draw_picture(picture, Rect{kMargin + kPictureIndent, top, w, -h});
}

}  // namespace

void draw_explanation(DrawingSurface& s, ExplanationKind kind, Language language) {
    s.set_scale(0, 100, 100, 0);
    const std::vector<Row>& rows = explanation::rows(kind, language);
    const Layout l = fit(s, kind, rows);
    double y = kTop;
    for (const Row& r : rows) {
        if (r.kind == RowKind::text)
            draw_text_row(s, r, y, l);
        else if (r.kind != RowKind::gap)
            draw_picture_row(s, r, y, l, language);
        y -= lines_of(r) * l.step;
    }
    s.font = Font{};
    s.fore_colour = kBlack;
}

}  // namespace lodrex
