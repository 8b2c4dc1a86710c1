// The drawings as files: SVG that any XML reader takes, with every text of the picture as text at
// its place (the SVG drawn by Qt's SVG renderer matches the PNG), and PNGs that show the drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

#include "tests/enum_names.h"
#include "calc/recalculate.h"
#include "render/drawing_files.h"
#include "surface/picture.h"

namespace lodrex {
namespace {

// Every text a picture prints, with the pictures painted into it, counted.
void collect_texts(const Picture& picture, std::map<QString, int>& texts) {
    for (const DrawOp& op : picture.ops()) {
        if (op.kind == DrawOp::Kind::text && !QString::fromStdString(op.text).trimmed().isEmpty())
            ++texts[QString::fromStdString(op.text)];
        if (op.kind == DrawOp::Kind::picture && op.picture) collect_texts(*op.picture, texts);
    }
}

struct Svg {
    QString error;
    std::map<QString, int> texts;
};

Svg read_svg(const QByteArray& bytes) {
    Svg svg;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("text")) {
            const QString t = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!t.trimmed().isEmpty()) ++svg.texts[t];
        }
    }
    if (xml.hasError()) svg.error = xml.errorString();
    return svg;
}

// Share of the picture that is not white.
double ink(const QImage& image) {
    qint64 n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) ++n;
    return static_cast<double>(n) / (static_cast<double>(image.width()) * image.height());
}

// Ink per cell of a coarse grid (cells of about 8 points), for comparing two renderings.
std::vector<int> ink_grid(const QImage& image, int cells_x, int cells_y) {
    std::vector<int> grid(static_cast<std::size_t>(cells_x * cells_y), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ++grid[static_cast<std::size_t>(y * cells_y / image.height() * cells_x + x * cells_x / image.width())];
    return grid;
}

struct Design {
    const char* name;
    int type, bolt_count_index;
    float load;
    LayoutAlt alt;
    bool connectors;
    Language language;
};

const Design kDesigns[] = {
    {"type 1, one bolt, tension", 1, 0, -20.0f, LayoutAlt::a, false, Language::eng},
    {"type 2, four bolts, compression, connectors", 2, 3, 25.0f, LayoutAlt::a, true, Language::nor},
    {"type 3, three bolts", 3, 2, -10.0f, LayoutAlt::a, false, Language::eng},
    {"type 5, six bolts, alternative b", 5, 4, 15.0f, LayoutAlt::b, false, Language::nor},
};

DesignState calculated(const Design& d) {
    DesignState s;
    SpacingTable table;
    apply_new_project_defaults(s);
    s.language = d.language;
    s.connection_type = static_cast<std::int16_t>(d.type);
    s.bolt_count_index = static_cast<std::int16_t>(d.bolt_count_index);
    s.load_p = d.load;
    s.layout_alt = d.alt;
    s.with_connectors = d.connectors;
    if (d.type >= 4) s.alpha = 90.0f;
    EXPECT_EQ(recalculate_design(s, table), RecalcOutcome::done) << d.name;
    return s;
}

TEST(DrawingFiles, SvgCarriesEveryTextOfThePictureAndDrawsLikeThePng) {
    for (const Design& d : kDesigns) {
        const DesignState s = calculated(d);
        const auto files = design_drawing_files(s);
        ASSERT_TRUE(files) << d.name;
        const std::pair<std::shared_ptr<const Picture>, int> drawings[] = {{shown_connection_picture(s), 0},
                                                                           {shown_spacing_diagram(s), 2}};
        for (const auto& [picture, at] : drawings) {
            SCOPED_TRACE(std::string(d.name) + ", " + kDrawingFileNames[static_cast<std::size_t>(at)]);
            ASSERT_TRUE(picture);
            const QByteArray& svg_bytes = files->bytes[static_cast<std::size_t>(at)];
            const Svg svg = read_svg(svg_bytes);
            EXPECT_TRUE(svg.error.isEmpty()) << svg.error.toStdString();
            std::map<QString, int> expected;
            collect_texts(*picture, expected);
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(svg.texts, expected);

            QImage png;
            ASSERT_TRUE(png.loadFromData(files->bytes[static_cast<std::size_t>(at) + 1], "PNG"));
            EXPECT_EQ(png.width(), std::lround(picture->width_pt() * kDrawingPngDpi / 72.0));
            EXPECT_EQ(png.height(), std::lround(picture->height_pt() * kDrawingPngDpi / 72.0));
            EXPECT_EQ(std::lround(png.dotsPerMeterX() * 0.0254), kDrawingPngDpi);
            const double png_ink = ink(png);
            EXPECT_GT(png_ink, 0.01);
            EXPECT_LT(png_ink, 0.5);

            // The SVG as a viewer shows it, at the PNG's size: the same ink in every part of the
            // picture, so no text or line is missing or moved.
            QSvgRenderer renderer(svg_bytes);
            ASSERT_TRUE(renderer.isValid());
            EXPECT_NEAR(renderer.viewBoxF().width(), picture->width_pt(), 0.01);
            QImage shown(png.size(), QImage::Format_RGB32);
            shown.fill(Qt::red);
            {
                QPainter painter(&shown);
                renderer.render(&painter);
            }
            const int cx = static_cast<int>(picture->width_pt() / 8), cy = static_cast<int>(picture->height_pt() / 8);
            const auto a = ink_grid(png, cx, cy), b = ink_grid(shown, cx, cy);
            int worst = 0;
            const int cell = png.width() / cx * (png.height() / cy);
            for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
            // Measured: at most 34 of 1024 pixels from antialiasing; a text 5 points off gives 112..268.
            EXPECT_LT(worst, cell / 12) << "cell pixels " << cell;
        }
    }
}

TEST(DrawingFiles, NoFilesWithoutTheDrawings) {
    DesignState s;
    apply_new_project_defaults(s);  // not calculated: no shear code, no layout
    s.shear_code = "   ";
    s.connection_type = 0;
    EXPECT_FALSE(design_drawing_files(s));
}

}  // namespace
}  // namespace lodrex
