// Nothing printed is cut or written over: the report and the detail sheet are laid out with the
// metrics of the fonts they are painted in (the PDF writer's, a picture box's), and then the ink
// of every text must lie inside the page frame, clear of every other text, of every line and of
// every picture.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <functional>
#include <string>
#include <vector>

#include "calc/recalculate.h"
#include "detail/detail_sheet.h"
#include "render/ink.h"
#include "render/page_printer.h"
#include "report/report.h"

namespace lodrex {
namespace {

using Change = std::function<void(DesignState&)>;

struct Design {
    std::string name;
    Change change;
};

void connectors(DesignState& s) { s.with_connectors = true, s.connector_index = 2; }
void double_2(DesignState& s) { s.doubled = Doubled::member_2; }
void double_1(DesignState& s) { s.doubled = Doubled::member_1; }

// Every connection type, single and double shear, with and without connectors, the longest
// layout, a failing design with the largest load and the longest texts the fields hold.
std::vector<Design> designs() {
    std::vector<Design> out;
    for (int type = 1; type <= 5; ++type)
        for (int form = 0; form < 3; ++form)
            out.push_back({"type " + std::to_string(type) + " form " + std::to_string(form), [=](DesignState& s) {
                               s.connection_type = static_cast<std::int16_t>(type);
                               if (form >= 1) connectors(s);
                               if (form == 2) type == 2 || type >= 4 ? double_1(s) : double_2(s);
                           }});
    out.push_back({"six bolts with connectors", [](DesignState& s) {
                       s.bolt_count_index = 4;
                       connectors(s);
                   }});
    out.push_back({"largest load, failing", [](DesignState& s) {
                       connectors(s);
                       double_2(s);
                       s.load_p = -100000;
                   }});
    out.push_back({"member 2 too shallow", [](DesignState& s) {
                       s.standard_dims = false;
                       s.b1 = 73, s.h1 = 223, s.b2 = 61, s.h2 = 100;
                       s.alpha = 60;
                       connectors(s);
                   }});
    // Names in capitals, as long as the fields take.
    out.push_back({"long texts", [](DesignState& s) {
                       s.project_name = "TAKSTOL T12 MED KNUTEPUNKT MELLOM OVERGURT OG UNDERGURT AKSE";
                       s.identification = "BOLTEFORBINDELSE MED TANNET FORBINDER I BEGGE SNITT, AKSE B4";
                       s.file_title = "/home/someone/" + std::string(80, 'w') + "/project.lodrex";
                   }});
    return out;
}

DesignState calculated(const char* language, const Change& change, SpacingTable& table) {
    DesignState s;
    apply_new_project_defaults(s);
    s.language = std::string(language) == "Eng" ? Language::eng : Language::nor;
    change(s);
    s.loading = true;
    EXPECT_EQ(recalculate_design(s, table), RecalcOutcome::done);
    return s;
}

std::string joined(const std::vector<std::string>& faults) {
    std::string out;
    for (const auto& f : faults) out += "\n  " + f;
    return out;
}

TEST(Ink, ReportTextsStayInsideTheFrameAndClearOfEachOther) {
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&sink);
    pdf.setPageLayout(report_pdf_page_layout());
    const ReportStamp stamp{"13 Dec 2026", "13:45:07"};  // the C locale's short date, one of the widest
    // From the title block's left line at 15 (the headings start there) to the inside of its
    // right one at 185, half a unit wide; the page from 0 to 290. Line widths count in dots of
    // 300 per inch, a unit is a millimetre.
    const InkBox frame{nullptr, 15, 0, 184.75, 290};
    const double dot = 25.4 / 300;
    for (const char* language : {"Nor", "Eng"})
        for (const Design& d : designs()) {
            SpacingTable table;
            const DesignState s = calculated(language, d.change, table);
            auto surface = std::make_unique<MeasuredRecordingSurface>(pdf, pdf.width(), pdf.height());
            const MeasuredRecordingSurface& measured = *surface;
            RecordingReportTarget target(std::move(surface));
            ASSERT_TRUE(draw_report(target, s, table, stamp));
            for (std::size_t page = 0; page < target.page_count(); ++page) {
                const auto ops = target.page(page);
                // A tenth of a millimetre leaves room for italic letters leaning past their start.
                const auto faults = ink_faults(ops, pdf, measured.unit_x(), measured.unit_y(), frame, 0.1, dot);
                EXPECT_TRUE(faults.empty())
                    << language << ", " << d.name << ", page " << page + 1 << ":" << joined(faults);
            }
        }
}

// The sheet at the size of the detail window over a main window of its designed size, and over
// the smaller windows of small or scaled screens.
TEST(Ink, DetailSheetTextsStayInsideTheSheetAndClearOfEachOther) {
    QImage screen(1, 1, QImage::Format_RGB32);  // 96 dots per inch, as a picture box on a screen
    screen.setDotsPerMeterX(3780);
    screen.setDotsPerMeterY(3780);
    const InkBox frame{nullptr, 0, 0, 100, 100};
    const struct { int width, height; } sizes[] = {{613, 640}, {613, 530}, {940, 800}, {613, 470}, {560, 420}};
    for (const auto& size : sizes)
        for (const char* language : {"Nor", "Eng"})
            for (const Design& d : designs()) {
                SpacingTable table;
                const DesignState s = calculated(language, d.change, table);
                MeasuredRecordingSurface sheet(screen, size.width, size.height);
                draw_detail_sheet(sheet, s, table);
                const auto faults = ink_faults(sheet.ops(), screen, sheet.unit_x(), sheet.unit_y(), frame);
                EXPECT_TRUE(faults.empty()) << language << ", " << d.name << ", " << size.width << " x " << size.height
                                            << ":" << joined(faults);
            }
}

}  // namespace
}  // namespace lodrex
