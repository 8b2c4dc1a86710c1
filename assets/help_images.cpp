// Draws the pictures of the help pages with the program's own drawing code and writes them as PNG
// files into the folder named on the command line, so the help always shows what the program draws.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "detail/formula_pictures.h"
#include "drawings/drawings.h"
#include "render/image_export.h"
#include "surface/picture.h"
#include "guide/explanation_pictures.h"

namespace {

using lodrex::Picture;

constexpr double kPixelsPerPoint = 96.0 / 72.0;

struct HelpImage {
    const char* file;
    std::function<std::shared_ptr<const Picture>()> picture;
    double scale;  // pixels per point of the picture's nominal size, times kPixelsPerPoint
    int fixed_width;  // or a fixed width in pixels (0: use the scale)
};

std::shared_ptr<const Picture> formula(lodrex::FormulaId id) { return lodrex::formula_picture(id); }

const HelpImage kImages[] = {
    {"formula_a.png", [] { return formula(lodrex::FormulaId::a); }, 1.3, 0},
    {"formula_b.png", [] { return formula(lodrex::FormulaId::b); }, 1.3, 0},
    {"formula_c.png", [] { return formula(lodrex::FormulaId::c); }, 1.3, 0},
    {"formula_d.png", [] { return formula(lodrex::FormulaId::d); }, 1.3, 0},
    {"formula_e.png", [] { return formula(lodrex::FormulaId::e); }, 1.3, 0},
    {"formula_f.png", [] { return formula(lodrex::FormulaId::f); }, 1.3, 0},
    {"formula_g.png", [] { return formula(lodrex::FormulaId::g); }, 1.3, 0},
    {"formula_h.png", [] { return formula(lodrex::FormulaId::h); }, 1.3, 0},
    {"formula_j.png", [] { return formula(lodrex::FormulaId::j); }, 1.3, 0},
    {"formula_k.png", [] { return formula(lodrex::FormulaId::k); }, 1.3, 0},
    {"nef_bolts.png", lodrex::effective_bolts_formula_picture, 1.1, 0},
    {"splitting_formula.png", lodrex::splitting_formula_picture, 1.1, 0},
    {"splitting_sketch_en.png", [] { return lodrex::splitting_sketch_picture(lodrex::Language::eng); }, 1.8, 0},
    {"splitting_sketch_nb.png", [] { return lodrex::splitting_sketch_picture(lodrex::Language::nor); }, 1.8, 0},
    {"connection_1.png", [] { return lodrex::connection_picture("1.1"); }, 0, 300},
    {"connection_2.png", [] { return lodrex::connection_picture("2.1"); }, 0, 300},
    {"connection_3.png", [] { return lodrex::connection_picture("3.1"); }, 0, 300},
    {"connection_4.png", [] { return lodrex::connection_picture("4.1"); }, 0, 300},
    {"connection_5.png", [] { return lodrex::connection_picture("5.1"); }, 0, 300},
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lodrex_help_images OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "lodrex_help_images: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const HelpImage& image : kImages) {
        const auto picture = image.picture();
        // A drawing that is not there yet leaves a blank picture, so the pages still compile.
        const double w_pt = picture ? picture->width_pt() : 200, h_pt = picture ? picture->height_pt() : 150;
        const int w = image.fixed_width ? image.fixed_width
                                        : static_cast<int>(std::lround(w_pt * image.scale * kPixelsPerPoint));
        const int h = static_cast<int>(std::lround(w * h_pt / w_pt));
        const QImage png = picture ? lodrex::render_picture(picture, w, h) : [&] {
            QImage blank(w, h, QImage::Format_RGB32);
            blank.fill(Qt::white);
            return blank;
        }();
        if (!png.save(out.filePath(QString::fromLatin1(image.file)), "PNG")) {
            std::fprintf(stderr, "lodrex_help_images: cannot write %s\n", image.file);
            return 1;
        }
    }
    return 0;
}
