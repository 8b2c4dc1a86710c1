// The drawings of the main window fit their boxes as the boxes are on screen: the spacing diagram
// keeps its proportions and the check tables keep every text inside the box and clear of the
// others, also after the captions of another language have given the frames other widths.
#include <cmath>

#include "spacing/layouts.h"
#include "main_window_fixture.h"
#include "render/ink.h"
#include "render/picture_box.h"
#include "surface/picture.h"

namespace lodrex {
namespace {

using DrawingsFitTest = MainWindowTest;

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The faults of a box's texts as the box paints them.
std::vector<std::string> faults_in(PictureBox& box) {
    return ink_faults(box.ops(), box, box.width() / box.scale_width(), box.height() / box.scale_height(),
                      InkBox{nullptr, 0, 0, 100, 100});
}

// The picture a box shows is drawn with the picture's own proportions, filling the box one way.
::testing::AssertionResult keeps_proportions(const PictureBox& box) {
    for (const DrawOp& op : box.ops()) {
        if (op.kind != DrawOp::Kind::picture || !op.picture) continue;
        const double w = std::fabs(op.rect.width) * box.width() / 100,
                     h = std::fabs(op.rect.height) * box.height() / 100;
        const double wanted = op.picture->width_pt() / op.picture->height_pt();
        if (std::fabs(w / h - wanted) > 0.02 * wanted ||
            (std::fabs(w - box.width()) > 1 && std::fabs(h - box.height()) > 1))
            return ::testing::AssertionFailure() << "drawn " << w << " x " << h << " in a box of " << box.width()
                                                 << " x " << box.height() << ", the picture's proportion is " << wanted;
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no picture in the box";
}

TEST_F(DrawingsFitTest, DiagramAndTablesRefitAfterEnglishAndBack) {
    click("Cmd_eng");
    settle();
    click("Cmd_no");
    settle();
    auto* diagram = get<PictureBox>("Pic_av_bolter");
    auto* table = get<PictureBox>("Pic_av_bolter_dif");
    EXPECT_TRUE(keeps_proportions(*diagram));
    EXPECT_TRUE(keeps_proportions(*get<PictureBox>("Pic_forbindelse")));
    const auto faults = faults_in(*table);
    EXPECT_TRUE(faults.empty()) << faults.front();
    // The small-angle note is there, whole.
    bool note = false;
    for (const DrawOp& op : table->ops()) note = note || op.text == "Note: Verdien av b2 gjelder ikke for små vinkler ";
    EXPECT_TRUE(note);
}

// Every layout in both load directions and both languages, with connectors so that both tables
// show: no text of a table leaves its box or touches another (a separator through a row).
TEST_F(DrawingsFitTest, CheckTablesOfEveryLayoutKeepTheirTextsApart) {
    auto* bolts = get<PictureBox>("Pic_av_bolter_dif");
    auto* connectors = get<PictureBox>("Pic_av_bulldog_dif");
    const int counts[] = {1, 2, 3, 4, 6};
    for (const char* language : {"Nor", "Eng"}) {
        click(std::string(language) == "Eng" ? "Cmd_eng" : "Cmd_no");
        for (const Layout& l : all_layouts())
            for (float load : {10.0f, -10.0f}) {
                DesignState& d = s();
                d.loading = true;
                d.connection_type = static_cast<std::int16_t>(l.type);
                d.bolt_count_index = static_cast<std::int16_t>(
                    std::find(std::begin(counts), std::end(counts), l.bolt_count) - counts);
                d.layout_alt = layout_alt_of(l);
                d.with_connectors = true, d.connector_index = 2;
                d.bolt_index = 5;  // M16, which every connector takes
                d.load_p = load;
                w.show_inputs();
                d.loading = false;
                w.recalculate();
                settle();
                ASSERT_EQ(d.layout_code, l.code);
                for (PictureBox* box : {bolts, connectors}) {
                    const auto faults = faults_in(*box);
                    EXPECT_TRUE(faults.empty())
                        << language << " " << l.code << (load > 0 ? " compression " : " tension ")
                        << box->objectName().toStdString() << ": " << faults.size() << " faults, " << faults.front();
                }
            }
    }
}

}  // namespace
}  // namespace lodrex
