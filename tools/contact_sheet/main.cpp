// contact_sheet OUTDIR [SCALE]
// Renders the 70 spacing diagrams, the 15 connection pictures and the artwork at their on-screen
// sizes (times SCALE, default 1) onto a few PNG sheets in OUTDIR, each picture captioned, and
// every picture once more on its own into OUTDIR/each.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cstdio>
#include <string>
#include <vector>

#include "drawings/drawings.h"
#include "spacing/layouts.h"
#include "render/image_export.h"
#include "surface/picture.h"

namespace {

using lodrex::Picture;

// One picture on a sheet, with its size already scaled; a null picture still takes its place and
// shows as a red box.
struct Cell {
    std::shared_ptr<const Picture> picture;
    QString caption;
    int width, height;
};

// kCaption is the height of the strip above each picture that holds its caption, and kPad is the
// gap around each cell and at the sheet's edges.
constexpr int kCaption = 16, kPad = 10;

// Cells in rows of `columns`, each with its caption above it and a thin frame around it.
QString file_name(QString caption) { return caption.replace(QRegularExpression("[^A-Za-z0-9]+"), "_") + ".png"; }

// Cells without a picture are skipped, and a failed write here is not counted in the exit code.
void save_each(const std::vector<Cell>& cells, const QDir& dir) {
    for (const auto& c : cells)
        if (c.picture) lodrex::render_picture(c.picture, c.width, c.height).save(dir.filePath(file_name(c.caption)));
}

// Every grid cell is as large as the largest picture in the list. For example, 10 cells of 250 px
// in 4 columns give 3 rows and a sheet 4 × 260 + 10 = 1050 px wide.
QImage sheet(const std::vector<Cell>& cells, int columns) {
    int cw = 0, ch = 0;
    for (const auto& c : cells) {
        cw = std::max(cw, c.width);
        ch = std::max(ch, c.height);
    }
    // This is ceiling division, so a last row that is only partly filled still gets its space.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    QImage out(columns * (cw + kPad) + kPad, rows * (ch + kCaption + kPad) + kPad, QImage::Format_RGB32);
    out.fill(QColor(210, 210, 210));
    QPainter p(&out);
    p.setFont(QFont("Liberation Sans", 9));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells are laid out in row-major order, filling each row left to right.
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const int x = kPad + col * (cw + kPad), y = kPad + row * (ch + kCaption + kPad);
        p.setPen(Qt::black);
        // The caption's baseline sits 4 px above the top of the picture.
        p.drawText(x, y + kCaption - 4, cells[i].caption);
        const auto& c = cells[i];
        const QImage img = c.picture ? lodrex::render_picture(c.picture, c.width, c.height) : QImage();
        // A missing picture or a render that gives a null image is filled red so it stands out on
        // the sheet.
        if (img.isNull()) {
            p.fillRect(x, y + kCaption, c.width, c.height, Qt::red);
        } else {
            p.drawImage(x, y + kCaption, img);
        }
        p.setPen(QColor(150, 150, 150));
        // The frame lies one pixel outside the picture on every side.
        p.drawRect(x - 1, y + kCaption - 1, c.width + 1, c.height + 1);
    }
    return out;
}

// The written path is printed on success and the failure on stderr, so a run lists every file it
// made.
bool save(const QImage& img, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!img.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The tool defaults to the offscreen platform so it runs without a display, but keeps any
    // platform the caller has set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: contact_sheet OUTDIR [SCALE]\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) return 1;
    // The scale is never below 0.25, so a non-numeric argument, which atof reads as 0, also gives
    // 0.25.
    const double scale = argc > 2 ? std::max(0.25, std::atof(argv[2])) : 1.0;
    // Sizes are rounded to the nearest pixel; for example, 53 at scale 1.5 is 79.5 and rounds to
    // 80.
    const auto px = [scale](double v) { return static_cast<int>(v * scale + 0.5); };
    bool ok = true;
    const QDir each(dir.filePath("each"));
    QDir().mkpath(each.path());

    // Each layout of a type is drawn twice, once for compression and once for tension, and each
    // type gets its own sheet.
    for (int type = 1; type <= 5; ++type) {
        std::vector<Cell> cells;
        for (const auto& l : lodrex::all_layouts()) {
            if (l.type != type) continue;
            const lodrex::LayoutAlt alt = lodrex::layout_alt_of(l);
            for (bool compression : {true, false})
                cells.push_back({lodrex::spacing_diagram(type, l.bolt_count, alt, compression),
                                 QString("%1 %2").arg(l.code, compression ? "compression" : "tension"), px(250),
                                 px(250)});
        }
        save_each(cells, each);
        // Once any sheet fails to save, ok stays false, and the program then exits with 1.
        ok &= save(sheet(cells, 4), dir, QString("diagrams_type%1.png").arg(type));
    }

    std::vector<Cell> pictures;
    for (int type = 1; type <= 5; ++type)
        for (int shear = 1; shear <= 3; ++shear) {
            // The codes run from "1.1" to "5.3", giving 15 pictures in all.
            const std::string code = std::to_string(type) + "." + std::to_string(shear);
            pictures.push_back({lodrex::connection_picture(code), QString::fromStdString(code), px(230), px(170)});
        }
    save_each(pictures, each);
    ok &= save(sheet(pictures, 3), dir, "connection_pictures.png");

    std::vector<Cell> art;
    for (int type = 1; type <= 5; ++type)
        art.push_back({lodrex::type_button_picture(type), QString("type %1").arg(type), px(53), px(41)});
    for (int type = 1; type <= 5; ++type)
        art.push_back({lodrex::type_button_picture(type), QString("type %1 x3").arg(type), px(159), px(123)});
    art.push_back({lodrex::flag_picture(lodrex::Language::nor), "Nor", px(33), px(25)});
    art.push_back({lodrex::flag_picture(lodrex::Language::eng), "Eng", px(33), px(25)});
    art.push_back({lodrex::flag_picture(lodrex::Language::nor), "Nor x4", px(132), px(96)});
    art.push_back({lodrex::flag_picture(lodrex::Language::eng), "Eng x4", px(132), px(66)});
    art.push_back({lodrex::info_button_picture(), "info 20", px(20), px(20)});
    art.push_back({lodrex::info_button_picture(), "info 64", px(64), px(64)});
    for (int size : {16, 32, 64, 256})
        art.push_back({lodrex::program_icon_picture(), QString("icon %1").arg(size), px(size), px(size)});
    // The artwork goes only onto its sheet and is not written into the each folder.
    ok &= save(sheet(art, 5), dir, "artwork.png");
    return ok ? 0 : 1;
}
