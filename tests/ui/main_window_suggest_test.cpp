// The design assistant from the window, and what the print commands allow after a stopped pass.
#include <QAction>
#include <QDialog>
#include <QTimer>

#include "main_window_fixture.h"

namespace lodrex {
namespace {

using Suggest = MainWindowTest;

TEST_F(Suggest, TheChosenArrangementIsAppliedAndPasses) {
    type_and_leave("Txt_last", "20");  // twice what two M20 bolts carry
    ASSERT_GT(s().utilisation, 1.0f);
    EXPECT_EQ(get<QPushButton>("Cmd_suggest")->text().toStdString(), "Foresl\xC3\xA5...");

    // Accept the dialog with its best row, which starts selected.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
    });
    click("Cmd_suggest");

    EXPECT_LE(s().utilisation, 1.0f);
    EXPECT_LE(s().splitting_ratio, 1.0f);
    EXPECT_LE(s().bolt_count, 6);
    EXPECT_EQ(text("Lbl_uf"), format_number(s().utilisation, "0.00 ", w.decimal_comma() ? ',' : '.'));
    // The lists show what the design now holds.
    EXPECT_EQ(get<QComboBox>("Comb_bolter")->currentIndex(), s().bolt_index);
    EXPECT_EQ(get<QComboBox>("Comb_ant_bolt")->currentIndex(), s().bolt_count_index);
    EXPECT_FLOAT_EQ(s().load_p, 20.0f);
}

TEST_F(Suggest, CancellingChangesNothing) {
    const DesignState before = s();
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    click("Cmd_suggest");
    EXPECT_EQ(s().bolt_index, before.bolt_index);
    EXPECT_EQ(s().bolt_count_index, before.bolt_count_index);
    EXPECT_EQ(s().spacing_index, before.spacing_index);
}

TEST_F(Suggest, PrintingNeedsACompletePass) {
    // A free section of zero (as a file may hold it) stops the pass: the report would show another
    // design's results.
    click("Opt_valg");
    s().b1 = 0.0f;
    w.show_inputs();
    w.recalculate();
    EXPECT_FALSE(get<QAction>("mnuprint")->isEnabled());
    EXPECT_FALSE(get<QAction>("mnuexportpdf")->isEnabled());
    get<QLineEdit>("Txt_b1")->setText("73");
    w.recalculate();
    EXPECT_TRUE(get<QAction>("mnuprint")->isEnabled());
    EXPECT_TRUE(get<QAction>("mnuexportpdf")->isEnabled());
}

}  // namespace
}  // namespace lodrex
