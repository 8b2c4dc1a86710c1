// What the results area tells and what the window's states show: one overall verdict that agrees
// with the command line, results of an earlier design greyed while the pass stops early, a
// language switch that changes texts only, Enter in the angle and he boxes, and controls that
// look disabled when they are and green only while they have the focus.
#include <QFocusEvent>
#include <QMenu>
#include <filesystem>
#include <functional>
#include <map>

#include "tests/enum_names.h"
#include "calc/verdict.h"
#include "files/recent_files.h"

#include "cli/calc_run.h"
#include "main_window_fixture.h"
#include "render/picture_box.h"
#include "ui/file_commands.h"

namespace lodrex {
namespace {

using Verdicts = MainWindowTest;

QColor text_colour(const QLabel* l) { return l->palette().color(QPalette::Active, QPalette::WindowText); }
const QColor kPassGreen(0, 128, 0), kFailRed(255, 0, 0);

// Each case changes the default design one way and names the checks that then fail.
TEST_F(Verdicts, OneVerdictNamesTheFailingChecksInBothLanguages) {
    struct Case {
        const char* what;
        std::function<void(Verdicts&)> change;
        const char* nor;
        const char* eng;
    };
    const Case cases[] = {
        {"light load", [](Verdicts& t) { t.type_and_leave("Txt_last", "1"); }, "Alle kontroller er oppfylt",
         "All checks pass"},
        {"defaults (10 kN on about 9.5 kN)", [](Verdicts&) {}, "Ikke oppfylt: utnyttelse P/Rd",
         "Not passed: utilisation P/Rd"},
        {"overloaded", [](Verdicts& t) { t.type_and_leave("Txt_last", "400"); },
         "Ikke oppfylt: utnyttelse P/Rd, tverrsnittsbrudd", "Not passed: utilisation P/Rd, splitting"},
        {"shallow bottom chord",
         [](Verdicts& t) {
             t.type_and_leave("Txt_last", "1");
             t.click("Opt_valg");
             t.type_and_leave("Txt_h2", "60");
         },
         "Ikke oppfylt: tverrsnittsbrudd, h\xC3\xB8yde av stav 2 (Undergurt)",
         "Not passed: splitting, depth of member 2 (Bottom chord)"},
        {"shallow beam of type 2",
         [](Verdicts& t) {
             t.click("Cmd_type_1");
             t.type_and_leave("Txt_last", "1");
             t.click("Opt_valg");
             t.type_and_leave("Txt_h1", "60");
         },
         "Ikke oppfylt: tverrsnittsbrudd, h\xC3\xB8yde av stav 1 (Bjelke)",
         "Not passed: splitting, depth of member 1 (Beam)"},
    };
    const QLabel* line = get<QLabel>("Lbl_verdict");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click("Cmd_no");
        w.new_project();
        c.change(*this);
        const bool passes = judge_design(s(), w.spacing_table()).passes();
        EXPECT_EQ(line->text().toStdString(), c.nor);
        EXPECT_EQ(text_colour(line), passes ? kPassGreen : kFailRed);
        EXPECT_TRUE(line->isVisible());
        click("Cmd_eng");
        EXPECT_EQ(line->text().toStdString(), c.eng);
    }
}

// The window and `lodrex calc` agree on every example: pass, fail or nothing computed.
TEST_F(Verdicts, WindowAndCommandLineAgreeOnEveryExample) {
    MemorySettingsStore store;
    install_file_commands(w, store);
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LODREX_SOURCE_DIR "/examples")) {
        if (entry.path().extension() != ".lodrex") continue;
        SCOPED_TRACE(entry.path().filename().string());
        CalcRun run;
        ASSERT_FALSE(calculate_project_file(entry.path(), run));
        const int exit_code = calc_exit_code(run);
        messages.clear();
        ASSERT_TRUE(open_file_at_start(w, entry.path().string()));
        const QString line = w.verdict_text();
        const bool english = s().language == Language::eng;
        if (exit_code == 0) {
            EXPECT_EQ(line, english ? "All checks pass" : "Alle kontroller er oppfylt");
        }
        if (exit_code == 1) {
            EXPECT_TRUE(line.startsWith(english ? "Not passed: " : "Ikke oppfylt: ")) << line.toStdString();
        }
        if (exit_code == 2) {
            EXPECT_TRUE(line.startsWith(english ? "No verdict" : "Ingen vurdering")) << line.toStdString();
        }
        ++seen;
    }
    EXPECT_GE(seen, 10);
}

// A refused connector/bolt pair: the results of the last complete pass are greyed, the check
// tables emptied, the verdict grey; a pair that fits brings them back.
TEST_F(Verdicts, RefusedPairGreysTheResultsOfTheLastPass) {
    click("Opt_bolt_bulldog_1");
    ASSERT_EQ(text_colour(get<QLabel>("Lbl_verdict")), kPassGreen);
    choose("Comb_bolter", 7);  // M24 on D62: refused
    ASSERT_EQ(messages.size(), 1u);
    for (const char* name : {"Lbl_uf", "Lbl_bolt_kap2", "Lbl_bulldog_kap2", "Lbl_tverr_2", "Lbl_2_nef_max"}) {
        const QLabel* l = get<QLabel>(name);
        EXPECT_FALSE(l->isEnabled()) << name;
        EXPECT_NE(l->palette().color(QPalette::Disabled, QPalette::WindowText), kPassGreen) << name;
    }
    EXPECT_TRUE(get<PictureBox>("Pic_av_bolter_dif")->ops().empty());
    EXPECT_TRUE(get<PictureBox>("Pic_av_bulldog_dif")->ops().empty());
    EXPECT_TRUE(w.verdict_text().startsWith("Ingen vurdering"));
    EXPECT_NE(text_colour(get<QLabel>("Lbl_verdict")), kPassGreen);
    EXPECT_FALSE(get<QPushButton>("Cmd_detail")->isEnabled());

    choose("Comb_bulldog", 4);  // D117 takes the M24
    EXPECT_TRUE(get<QLabel>("Lbl_uf")->isEnabled());
    EXPECT_FALSE(get<PictureBox>("Pic_av_bolter_dif")->ops().empty());
    EXPECT_FALSE(w.verdict_text().startsWith("Ingen vurdering"));
    EXPECT_TRUE(get<QPushButton>("Cmd_detail")->isEnabled());
}

// Everything the design and its results show: list rows, box values, result labels.
std::map<std::string, std::string> values_on_screen(MainWindow& w) {
    std::map<std::string, std::string> m;
    for (const QComboBox* c : w.findChildren<QComboBox*>())
        m[c->objectName().toStdString()] = std::to_string(c->currentIndex());
    for (const QLineEdit* e : w.findChildren<QLineEdit*>())
        if (e->objectName() != "txtprosjekt" && e->objectName() != "txtid")
            m[e->objectName().toStdString()] = e->text().toStdString();
    for (const char* result : {"Lbl_bolt_kap2", "Lbl_bulldog_kap2", "Lbl_bulldog2", "Lbl_uf", "Lbl_tverr_2",
                               "Lbl_2_nef_max", "Lbl_tot_eff_bulldog_2", "Lbl_kmod2", "lbl_densitet2"})
        m[result] = w.findChild<QLabel*>(result)->text().toStdString();
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->isCheckable()) m[b->objectName().toStdString()] = b->isChecked() ? "x" : "";
    return m;
}

// A language switch changes texts only, whatever was chosen (D95 stays D95).
TEST_F(Verdicts, LanguageSwitchChangesTextsOnly) {
    click("Opt_bolt_bulldog_1");
    choose("Comb_bulldog", 3);  // D95
    choose("Comb_ant_bolt", 3);
    choose("Comb_trelast_kv", 3);
    click("Opt_strekk");
    w.mark_saved();
    const auto design = w.current_record();
    const auto shown = values_on_screen(w);
    const std::string connector = text("Lbl_bulldog2");
    for (const char* language : {"Cmd_eng", "Cmd_no", "Cmd_eng"}) {
        SCOPED_TRACE(language);
        click(language);
        EXPECT_EQ(values_on_screen(w), shown);
        auto now = w.current_record();
        now.language = design.language;
        now.load_duration_text = design.load_duration_text;
        EXPECT_EQ(now, design);
        EXPECT_EQ(text("Lbl_bulldog2"), connector);
        EXPECT_FALSE(w.has_unsaved_changes());
    }
    EXPECT_EQ(get<QComboBox>("Comb_bulldog")->currentText(), "Double-sided D95");
}

// Enter applies the angle and the hand-entered he where they stand, checks included.
TEST_F(Verdicts, EnterAppliesTheAngleAndHe) {
    QLineEdit* alp = get<QLineEdit>("Txt_alp");
    focus(alp);
    alp->setText("40");
    QTest::keyClick(alp, Qt::Key_Return);
    EXPECT_EQ(s().alpha, 40.0f);
    EXPECT_EQ(box("Txt_alp"), "40.00");
    EXPECT_TRUE(alp->hasFocus());
    EXPECT_TRUE(messages.empty());
    alp->setText("400");
    QTest::keyClick(alp, Qt::Key_Return);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "alp m\xC3\xA5 ligge mellom 0 og 180 ");
    EXPECT_EQ(s().alpha, 40.0f);

    messages.clear();
    click("Check_man");
    QLineEdit* he = get<QLineEdit>("Txt_man_he");
    focus(he);
    he->setText("100");
    QTest::keyClick(he, Qt::Key_Return);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(s().he, 100.0f);
    EXPECT_EQ(text("Lbl_tverr_2"), format_number(s().splitting_ratio, "0.00"));
    he->setText("0");
    QTest::keyClick(he, Qt::Key_Return);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, " he < 0.1 ");
    EXPECT_EQ(s().he, 100.0f);
}

// Disabled controls take the disabled colours of the style; a box is green only while focused.
TEST_F(Verdicts, DisabledLooksDisabledAndTheFocusColourFollowsTheFocus) {
    click("Opt_dob_1");  // disables Opt_dob_2
    const QRadioButton* off = get<QRadioButton>("Opt_dob_2");
    const QRadioButton* on = get<QRadioButton>("Opt_enk_2");
    ASSERT_FALSE(off->isEnabled());
    EXPECT_NE(off->palette().color(QPalette::Disabled, QPalette::WindowText),
              on->palette().color(QPalette::Active, QPalette::WindowText));
    EXPECT_EQ(off->palette().color(QPalette::Disabled, QPalette::WindowText),
              QApplication::palette(off).color(QPalette::Disabled, QPalette::WindowText));

    // The he box while disabled, after being green and white.
    QLineEdit* he = get<QLineEdit>("Txt_man_he");
    ASSERT_FALSE(he->isEnabled());
    const QColor disabled_base = QApplication::palette(he).color(QPalette::Disabled, QPalette::Base);
    EXPECT_EQ(he->palette().color(QPalette::Disabled, QPalette::Base), disabled_base);
    click("Check_man");
    focus(he);
    click("Check_man");  // clearing disables the box while it has the focus
    EXPECT_EQ(he->palette().color(QPalette::Disabled, QPalette::Base), disabled_base);

    // Focus lost to a menu or a dialog: white until it comes back.
    QLineEdit* load = get<QLineEdit>("Txt_last");
    for (const Qt::FocusReason why : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        focus(load);
        ASSERT_EQ(load->palette().color(QPalette::Base), QColor(0, 255, 0));
        QFocusEvent out(QEvent::FocusOut, why);
        QApplication::sendEvent(load, &out);
        EXPECT_EQ(load->palette().color(QPalette::Base), QColor(Qt::white)) << why;
        QFocusEvent in(QEvent::FocusIn, why);
        QApplication::sendEvent(load, &in);
        EXPECT_EQ(load->palette().color(QPalette::Base), QColor(0, 255, 0)) << why;
    }
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace lodrex
