// The number boxes as the engineer uses them: typing, leaving, the messages of refused values,
// the colours and the focus, the Enter key, and a system that writes a decimal comma.
#include <QKeyEvent>
#include <QLocale>

#include "main_window_fixture.h"
#include "render/picture_box.h"

namespace lodrex {
namespace {

using TextBoxes = MainWindowTest;

struct BoxCase {
    const char* box;
    const char* typed;
    const char* message;  // empty: accepted
    const char* shown;  // the box afterwards (accepted values only)
};

// Norwegian messages; Txt_b1 and Txt_h1 are reached through free input.
TEST_F(TextBoxes, CheckTheValueWhenLeft) {
    click("Opt_valg");
    const BoxCase cases[] = {
        {"Txt_b1", "12,5", "", "12.5"},
        {"Txt_b1", "12.5", "", "12.5"},
        {"Txt_b1", " 80 ", "", "80.0"},
        {"Txt_b1", "", "b1 = < 0 ", nullptr},
        {"Txt_b1", "-3", "b1 = < 0 ", nullptr},
        {"Txt_b1", "12abc", "Ikke akseptabel karakter ", nullptr},
        {"Txt_b1", "abc", "Ikke akseptabel karakter ", nullptr},
        {"Txt_h1", "250", "", "250.00"},
        {"Txt_h1", "0", " h =< 0 ", nullptr},
        {"Txt_b2", "0", " b < 0 ", nullptr},
        {"Txt_h2", "", " h =< 0 ", nullptr},
        {"Txt_h2", "250,25", "", "250.3"},
        {"Txt_last", "abc", "Ikke akseptabel karakter ", nullptr},
        {"Txt_last", "0", "Last m\xC3\xA5 angies som posetiv > 0", nullptr},
        {"Txt_last", "12", "", "12.00"},
        {"Txt_alp", "-1", "alp = < 0 ", nullptr},
        {"Txt_alp", "30", "", "30.00"},
        // Physical bounds: 5000 mm for a size, 100 000 kN for the load.
        {"Txt_b1", "5000", "", "5000.0"},
        {"Txt_b1", "5000,5", "b1 > 5000 mm ", nullptr},
        {"Txt_h1", "3e38", " h > 5000 mm ", nullptr},
        {"Txt_b2", "6000", " b > 5000 mm ", nullptr},
        {"Txt_h2", "5001", " h > 5000 mm ", nullptr},
        {"Txt_last", "100000", "", "100000.00"},
        {"Txt_last", "100001", " Last > 100000 kN ", nullptr},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.typed + "'");
        messages.clear();
        type_and_leave(c.box, c.typed);
        QLineEdit* box = get<QLineEdit>(c.box);
        if (*c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, c.message);
            EXPECT_EQ(messages[0].title, "Lodrex");
            EXPECT_EQ(messages[0].icon, MessageIcon::exclamation);
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0, 255, 0));
            messages.clear();
            box->setText("100");
            focus(get<QComboBox>("Comb_bolter"));
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(box->text().toStdString(), c.shown);
            EXPECT_FALSE(box->hasFocus());
            EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white));
        }
    }
}

// A refused box never reaches the design: it shows the accepted value again, and the next pass
// (any other input) computes with that value. Every refusal is told.
TEST_F(TextBoxes, RefusedValuesNeverReachTheDesign) {
    click("Opt_valg");
    const float b1 = s().b1;
    const std::string capacity = text("Lbl_bolt_kap2");
    const struct {
        const char* box;
        const char* typed;
        const char* message;
    } cases[] = {
        {"Txt_b1", "-5", "b1 = < 0 "},
        {"Txt_b1", "0", "b1 = < 0 "},
        {"Txt_b1", "abc", "Ikke akseptabel karakter "},
        {"Txt_b1", "1e40", "Tallet er for stort "},
        {"Txt_last", "1e40", "Tallet er for stort "},
        {"Txt_alp", "400", "alp m\xC3\xA5 ligge mellom 0 og 180 "},
        {"Txt_alp", "180.5", "alp m\xC3\xA5 ligge mellom 0 og 180 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.typed + "'");
        const std::string shown = box(c.box);
        const ProjectRecord design = w.current_record();
        messages.clear();
        type_and_leave(c.box, c.typed);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].icon, MessageIcon::exclamation);
        EXPECT_TRUE(get<QLineEdit>(c.box)->hasFocus());
        EXPECT_EQ(parse_number(box(c.box)).value, parse_number(shown).value) << box(c.box);
        EXPECT_EQ(get<QLineEdit>(c.box)->selectedText().toStdString(), box(c.box));
        EXPECT_EQ(w.current_record(), design);
        // A class changed next computes the design with the kept value.
        focus(get<QComboBox>("Comb_bolter"));
        choose("Comb_trelast_kv", 2);
        choose("Comb_trelast_kv", 1);
        EXPECT_EQ(s().b1, b1);
        EXPECT_EQ(text("Lbl_bolt_kap2"), capacity);
        EXPECT_EQ(w.current_record(), design);
    }
    // The angle's whole range is taken, its ends included where the other checks allow.
    for (const char* typed : {"180", "0.5"}) {
        messages.clear();
        type_and_leave("Txt_alp", typed);
        EXPECT_TRUE(messages.empty()) << typed;
        EXPECT_EQ(s().alpha, std::stof(typed));
    }
}

// Leaving a refused box for the next one: the focus comes back, the next box is not left green.
TEST_F(TextBoxes, RefusedBoxTakesTheFocusBackFromTheNextBox) {
    click("Opt_valg");
    QLineEdit* b1 = get<QLineEdit>("Txt_b1");
    QLineEdit* h2 = get<QLineEdit>("Txt_h2");
    focus(b1);
    b1->setText("0");
    focus(h2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(b1->hasFocus());
    EXPECT_EQ(b1->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(h2->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(TextBoxes, EnglishMessages) {
    click("Cmd_eng");
    click("Opt_valg");
    const std::pair<const char*, const char*> cases[] = {
        {"Txt_b1", "b1 =< 0 "},
        {"Txt_last", " Load has to be given as a posetiv value > 0  "},
        {"Txt_alp", "alp =< 0 "},
    };
    for (const auto& [name, message] : cases) {
        messages.clear();
        type_and_leave(name, "0");
        ASSERT_EQ(messages.size(), 1u) << name;
        EXPECT_EQ(messages[0].text, message);
        get<QLineEdit>(name)->setText("50");
        focus(get<QComboBox>("Comb_bolter"));
    }
    messages.clear();
    type_and_leave("Txt_h2", "12abc");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Input string mismatch ");
}

TEST_F(TextBoxes, LoadKeepsTheSignOfTheDirection) {
    click("Opt_strekk");
    type_and_leave("Txt_last", "30");
    EXPECT_EQ(s().load_p, -30.0f);
    EXPECT_EQ(box("Txt_last"), "30.00");
    click("Opt_trykk");
    EXPECT_EQ(s().load_p, 30.0f);
    EXPECT_EQ(text("Lbl_last_kontroll"), "30.0");
}

TEST_F(TextBoxes, FreeSectionsAreCalculated) {
    click("Opt_valg");
    type_and_leave("Txt_h1", "300");
    EXPECT_EQ(s().h1, 300.0f);
    EXPECT_EQ(box("Txt_h1"), "300.00");  // the recalculation leaves typed sections as typed
    EXPECT_EQ(box("Txt_b1"), "73.0");  // the last standard section is the starting value
    EXPECT_EQ(text("Lbl_uf"), format_number(s().utilisation, "0.00 "));
}

// A design whose section is 0 (from a file) stops the pass at the sections: the looked-up values
// follow a new bolt, the capacities of the last complete pass stay but are greyed, the check
// tables emptied and the verdict says there is none.
TEST_F(TextBoxes, AZeroSectionStopsTheCalculationAndGreysTheResults) {
    click("Opt_valg");
    const std::string capacity = text("Lbl_bolt_kap2");
    s().b2 = 0.0f;
    w.show_inputs();
    choose("Comb_bolter", 7);  // M24x8.8
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(text("Lbl_skive_diameter2"), "72.0 ");
    EXPECT_EQ(text("Lbl_bolt_kap2"), capacity);
    EXPECT_FALSE(get<QLabel>("Lbl_bolt_kap2")->isEnabled());
    EXPECT_FALSE(get<QLabel>("Lbl_uf")->isEnabled());
    EXPECT_NE(get<QLabel>("Lbl_uf")->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_TRUE(get<PictureBox>("Pic_av_bolter_dif")->ops().empty());
    EXPECT_EQ(w.verdict_text().toStdString(),
              "Ingen vurdering: resultatene som vises er fra siste fullstendige beregning");
}

TEST_F(TextBoxes, FocusPaintsGreenAndSelectsTheText) {
    QLineEdit* load = get<QLineEdit>("Txt_last");
    focus(load);
    EXPECT_EQ(load->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(load->selectedText(), load->text());
    focus(get<QComboBox>("Comb_bolter"));
    EXPECT_EQ(load->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(TextBoxes, EnterMovesThroughTheSectionBoxes) {
    click("Opt_valg");
    const std::pair<const char*, const char*> moves[] = {{"Txt_h1", "Txt_b1"},
                                                         {"Txt_b1", "Txt_h2"},
                                                         {"Txt_h2", "Txt_b2"},
                                                         {"Txt_b2", "Pic_Dim"},
                                                         {"Txt_last", "Txt_alp"}};
    for (const auto& [from, to] : moves) {
        focus(get<QLineEdit>(from));
        QTest::keyClick(get<QLineEdit>(from), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), to) << from;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(TextBoxes, ProjectTextsAreKeptWhenLeft) {
    type_and_leave("txtprosjekt", "Hall 7");
    EXPECT_EQ(s().project_name, fixed_width("Hall 7", 60));
    click("Opt_strekk");  // any recalculation shows the name again
    EXPECT_EQ(box("txtprosjekt"), "Hall 7");
}

// A value beyond its bound is not kept in the design either: a save cannot store it.
TEST_F(TextBoxes, ValuesBeyondThePhysicalBoundsAreNotKept) {
    click("Cmd_eng");
    click("Opt_valg");
    type_and_leave("Txt_b1", "120");
    const float load = s().load_p;
    type_and_leave("Txt_b1", "9000");
    EXPECT_EQ(s().b1, 120.0f);
    get<QLineEdit>("Txt_b1")->setText("120");
    focus(get<QComboBox>("Comb_bolter"));
    messages.clear();
    type_and_leave("Txt_last", "2e5");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, " Load > 100000 kN ");
    EXPECT_EQ(s().load_p, load);
}

// Key presses that carry the characters of `text` (QTest's key clicks take ASCII only).
void type_text(QLineEdit* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

// The project texts hold what a file can store: a character outside Windows-1252 is refused
// with a message as it is typed, and the text stays as it was; the rest is taken.
TEST_F(TextBoxes, ACharacterAProjectFileCannotStoreIsRefusedAsItIsTyped) {
    for (const char* name : {"txtprosjekt", "txtid"}) {
        SCOPED_TRACE(name);
        QLineEdit* b = get<QLineEdit>(name);
        focus(b);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        messages.clear();
        type_text(b, QString::fromUtf8("  Hall \u221A\u00F8"));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Tegnet \"\u221A\" kan ikke lagres i en prosjektfil; teksten er som f\u00F8r.");
        EXPECT_EQ(messages[0].icon, MessageIcon::exclamation);
        EXPECT_EQ(b->text(), QString::fromUtf8("  Hall \u00F8"));
        focus(get<QComboBox>("Comb_bolter"));
        EXPECT_EQ(name == std::string("txtprosjekt") ? s().project_name : s().identification,
                  fixed_width("  Hall \u00F8", 60));
    }
    click("Cmd_eng");
    EXPECT_EQ(box("txtprosjekt"), "  Hall \u00F8");  // leading blanks are part of the text
    QLineEdit* b = get<QLineEdit>("txtid");
    focus(b);
    messages.clear();
    type_text(b, QString::fromUtf8("\u2192"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "The character \"\u2192\" cannot be stored in a project file; the text stays as it was.");
}

TEST_F(TextBoxes, ManualHeIsCheckedAgainstTheDepth) {
    click("Check_man");
    EXPECT_TRUE(s().manual_he);
    ASSERT_TRUE(get<QLineEdit>("Txt_man_he")->isEnabled());
    type_and_leave("Txt_man_he", "0");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, " he < 0.1 ");
    get<QLineEdit>("Txt_man_he")->setText("5000");
    messages.clear();
    focus(get<QComboBox>("Comb_bolter"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, " he  >  h  (Undergurt)");
    get<QLineEdit>("Txt_man_he")->setText("100");
    messages.clear();
    focus(get<QComboBox>("Comb_bolter"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(s().he, 100.0f);
    const std::string ratio = text("Lbl_tverr_2");
    EXPECT_EQ(ratio, format_number(s().splitting_ratio, "0.00"));
    // The hand-entered he stays, and the ratio follows a new load.
    type_and_leave("Txt_last", "40");
    EXPECT_EQ(s().he, 100.0f);
    EXPECT_EQ(text("Lbl_tverr_2"), format_number(s().splitting_ratio, "0.00"));
    EXPECT_NE(text("Lbl_tverr_2"), ratio);
    click("Check_man");
    EXPECT_NE(text("Lbl_tverr_2"), ratio);
}

// A decimal-comma system: both separators are read, numbers are written with a comma.
TEST(TextBoxesWithComma, ReadBothSeparatorsAndWriteAComma) {
    std::vector<Message> messages;
    const MessageSink previous = set_message_sink([&](const Message& m) { messages.push_back(m); });
    QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    {
        MainWindow w;
        w.start();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_TRUE(w.decimal_comma());
        EXPECT_EQ(w.findChild<QLabel*>("Lbl_kmod2")->text(), "0,60 ");
        w.findChild<QRadioButton*>("Opt_valg")->click();
        for (const char* typed : {"12.5", "12,5"}) {
            QLineEdit* b1 = w.findChild<QLineEdit*>("Txt_b1");
            b1->setFocus();
            b1->setText(QString::fromLatin1(typed));
            w.findChild<QComboBox*>("Comb_bolter")->setFocus();
            EXPECT_EQ(b1->text(), "12,5") << typed;
            EXPECT_EQ(w.state().b1, 12.5f);
        }
    }
    QLocale::setDefault(QLocale::c());
    set_message_sink(previous);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace lodrex
