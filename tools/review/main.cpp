// review OUTDIR [--scale F] [--screen WxH]
// Writes what a user sees to PNGs in OUTDIR, in Norwegian and in English, for a person to look at
// before a release: the main window in a few telling states (start-up, free sizes, the longest
// check table, connectors, a very large load, back to Norwegian after English), the file-is-open
// message, the help viewer, the detail window (single shear, double shear with connectors) and
// both pages of the report (also as PDF). --scale sets QT_SCALE_FACTOR for the windows (1.5 shows
// what a scaled desktop shows), --screen the size of the screen in device pixels (default
// 1920x1080); the report pages do not depend on either.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/recalculate.h"
#include "design/open_design.h"
#include "model/design_state.h"
#include "model/tables.h"
#include "render/page_printer.h"
#include "render/painter_surface.h"
#include "report/report.h"
#include "ui/detail_window.h"
#include "ui/help_viewer.h"
#include "ui/main_window.h"
#include "ui/messages.h"

namespace lodrex {
namespace {

QDir out_dir;
bool all_written = true;

void save(const QImage& img, const QString& name) {
    const QString path = out_dir.filePath(name);
    if (img.isNull() || !img.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        all_written = false;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A design for the windows and the report: the new-project defaults with some fields changed.
using Change = std::function<void(DesignState&)>;
struct Case {
    const char* name;
    Change change;
};

void double_bottom_chord_with_connectors(DesignState& s) {
    s.doubled = Doubled::member_2;
    s.with_connectors = true;
    s.connector_index = 2;
}

const Case kWindowCases[] = {
    {"start", [](DesignState&) {}},
    {"free_sizes", [](DesignState& s) { s.standard_dims = false, s.b1 = 100, s.h1 = 250, s.b2 = 75, s.h2 = 225; }},
    {"layout_1_6_connectors",
     [](DesignState& s) {
         s.bolt_count_index = 4;
         s.with_connectors = true, s.connector_index = 2;
     }},
    {"glulam_free_sizes",
     [](DesignState& s) {
         s.member_kind = MemberKind::glulam;
         s.glulam_dim_index_1 = 20, s.glulam_dim_index_2 = 20;
         s.standard_dims = false, s.b1 = 1000, s.h1 = 2500, s.b2 = 1000, s.h2 = 2500;
     }},
    {"large_load", [](DesignState& s) { s.load_p = 100000; }},
    {"type2_double_connectors",
     [](DesignState& s) {
         s.connection_type = 2;
         double_bottom_chord_with_connectors(s);
     }},
};

const Case kSheetCases[] = {
    {"single", [](DesignState&) {}},
    {"member_2_too_shallow",
     [](DesignState& s) {
         s.standard_dims = false, s.b1 = 73, s.h1 = 223, s.b2 = 61, s.h2 = 100;
         s.alpha = 60;
     }},
    {"double_connectors", double_bottom_chord_with_connectors},
    {"failing_large_load",
     [](DesignState& s) {
         double_bottom_chord_with_connectors(s);
         s.load_p = -99999;
     }},
};

void put_design(MainWindow& w, const char* language, const Change& change) {
    w.findChild<QPushButton*>(std::string(language) == "Eng" ? "Cmd_eng" : "Cmd_no")->click();
    DesignState& s = w.state();
    s.loading = true;
    change(s);
    w.show_inputs();
    s.loading = false;
    w.recalculate();
    settle();
}

void main_windows() {
    for (const char* language : {"Nor", "Eng"})
        for (const Case& c : kWindowCases) {
            MainWindow w;
            w.start();
            put_design(w, language, c.change);
            save(w.grab().toImage(), QStringLiteral("main_%1_%2.png").arg(language, c.name));
        }
    // The widest load one can type before the box checks it (a million, refused when left).
    for (const char* language : {"Nor", "Eng"}) {
        MainWindow w;
        w.start();
        put_design(w, language, [](DesignState&) {});
        w.findChild<QLineEdit*>("Txt_last")->setText(QStringLiteral("1000000.00"));
        settle();
        save(w.grab().toImage(), QStringLiteral("main_%1_load_typed.png").arg(language));
    }
    // Back to Norwegian after English: the drawings and their notes must look as before.
    MainWindow w;
    w.start();
    w.findChild<QPushButton*>("Cmd_eng")->click();
    settle();
    w.findChild<QPushButton*>("Cmd_no")->click();
    settle();
    save(w.grab().toImage(), QStringLiteral("main_Nor_after_Eng.png"));
}

void messages() {
    for (const auto& [language, text] :
         {std::pair{"Nor", " Filen er  \xC3\xA5pen"}, {"Eng", " File is allready open"}}) {
        const auto box = make_message_box(nullptr, {text, kProgramTitle, MessageIcon::none});
        box->show();
        settle();
        save(box->grab().toImage(), QStringLiteral("message_file_open_%1.png").arg(language));
        std::printf("  title \"%s\" needs %d px, the box is %d px wide\n", kProgramTitle,
                    box->fontMetrics().horizontalAdvance(QString::fromLatin1(kProgramTitle)), box->width());
    }
}

void help() {
    const std::string chm = find_help_file(LODREX_BINARY_DIR);
    QWidget* viewer = chm.empty() ? nullptr : open_help_viewer(chm);
    if (!viewer) {
        std::fprintf(stderr, "no help file beside %s\n", LODREX_BINARY_DIR);
        return;
    }
    settle();
    save(viewer->grab().toImage(), QStringLiteral("help.png"));
    viewer->close();
}

void detail_windows() {
    for (const char* language : {"Nor", "Eng"})
        for (const Case& c : kSheetCases) {
            MainWindow w;
            w.start();
            put_design(w, language, c.change);
            const auto sheet = make_detail_window(&w, w.state(), w.spacing_table());
            sheet->show();
            settle();
            save(sheet->grab().toImage(), QStringLiteral("detail_%1_%2.png").arg(language, c.name));
        }
}

// The report's pages as images: A4 at 150 dots per inch with the PDF's margins.
class ImagePages : public ReportTarget {
  public:
    static constexpr double kDpi = 150;
    ImagePages() { start(); }
    DrawingSurface& surface() override { return *surface_; }
    bool new_page() override {
        painter_.end();
        start();
        return true;
    }
    bool end_document() override { return painter_.end(); }
    std::vector<QImage> pages;

  private:
    static int px(double mm) { return static_cast<int>(mm / 25.4 * kDpi + 0.5); }
    void start() {
        QImage page(px(210), px(297), QImage::Format_RGB32);
        page.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254 + 0.5));
        page.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254 + 0.5));
        page.fill(Qt::white);
        pages.push_back(page);
        painter_.begin(&pages.back());
        painter_.setRenderHint(QPainter::TextAntialiasing);
        const QRectF printable(px(5), px(3.5), px(200), px(290));
        if (!surface_) surface_ = std::make_unique<PainterSurface>(painter_, printable, kDpi / 300.0);
    }
    QPainter painter_;
    std::unique_ptr<PainterSurface> surface_;
};

void reports() {
    const ReportStamp stamp = current_report_stamp();
    for (const char* language : {"Nor", "Eng"})
        for (const Case& c : kSheetCases) {
            DesignState s;
            SpacingTable t;
            prepare_new_design(s);
            s.language = std::string(language) == "Eng" ? Language::eng : Language::nor;
            s.project_name = "Review";
            c.change(s);
            s.loading = true;
            recalculate_design(s, t);
            ImagePages pages;
            draw_report(pages, s, t, stamp);
            for (std::size_t i = 0; i < pages.pages.size(); ++i)
                save(pages.pages[i], QStringLiteral("report_%1_%2_page%3.png").arg(language, c.name).arg(i + 1));
            const QString pdf = out_dir.filePath(QStringLiteral("report_%1_%2.pdf").arg(language, c.name));
            if (write_report_pdf(pdf, s, t, stamp)) all_written = false;
        }
}

}  // namespace
}  // namespace lodrex

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: review OUTDIR [--scale F] [--screen WxH]\n");
        return 2;
    }
    QByteArray width = "1920", height = "1080";
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--scale") qputenv("QT_SCALE_FACTOR", argv[i + 1]);
        const QList<QByteArray> size = QByteArray(argv[i + 1]).split('x');
        if (option == "--screen" && size.size() == 2) width = size[0], height = size[1];
    }
    // Offscreen, on a screen large enough for the window at its designed size even when scaled.
    QTemporaryFile screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screens.open()) {
        screens.write(R"({"screens":[{"name":"review","x":0,"y":0,"width":)" + width + R"(,"height":)" + height +
                      R"(,"logicalDpi":96}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toLocal8Bit());
    }
    // The offscreen platform says on every window that it has no size hints to pass on.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        if (!m.contains(QLatin1String("propagateSizeHints"))) std::fprintf(stderr, "%s\n", qPrintable(m));
    });
    QApplication app(argc, argv);
    lodrex::out_dir = QDir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(lodrex::out_dir.path())) return 1;
    const lodrex::MessageSink quiet = lodrex::set_message_sink([](const lodrex::Message&) {});
    lodrex::main_windows();
    lodrex::detail_windows();
    lodrex::set_message_sink(quiet);
    lodrex::messages();
    lodrex::help();
    lodrex::reports();
    return lodrex::all_written ? 0 : 1;
}
