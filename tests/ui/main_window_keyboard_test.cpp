// Keyboard, screen readers and themes: the standard shortcuts, mnemonics that do not collide, an
// accessible name on every input, result box and picture button in both languages, pass and fail
// said in words, and text colours fixed together with fixed backgrounds.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "main_window_fixture.h"
#include "render/picture_box.h"

namespace lodrex {
namespace {

using Keyboard = MainWindowTest;

TEST_F(Keyboard, StandardShortcuts) {
    const std::pair<const char*, QKeySequence> keys[] = {
        {"mnunew", QKeySequence(QKeySequence::New)},
        {"mnuFileItem_1", QKeySequence(QKeySequence::Open)},
        {"mnuFileItem_2", QKeySequence(QKeySequence::Save)},
        {"mnuFileItem_3", QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        {"mnuexportpdf", QKeySequence(QStringLiteral("Ctrl+E"))},
        {"mnuprint", QKeySequence(QKeySequence::Print)},
        {"mnuexit", QKeySequence(QStringLiteral("Ctrl+Q"))},
        {"mnucontents", QKeySequence(QStringLiteral("F1"))},
    };
    std::set<QString> seen;
    for (const auto& [name, key] : keys) {
        auto* a = w.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->shortcut(), key) << name;
        EXPECT_FALSE(key.isEmpty()) << name;
        EXPECT_TRUE(seen.insert(key.toString()).second) << name << " shares its key";
    }
}

// Every menu (and the menu bar) has a mnemonic on each item, none used twice, in both languages.
TEST_F(Keyboard, MnemonicsInBothLanguages) {
    for (const char* flag : {"Cmd_eng", "Cmd_no"}) {
        click(flag);
        std::vector<QList<QAction*>> menus{w.menuBar()->actions()};
        for (QAction* a : w.menuBar()->actions())
            if (a->menu()) menus.push_back(a->menu()->actions());
        for (const auto& actions : menus) {
            std::set<QChar> letters;
            for (QAction* a : actions) {
                if (a->isSeparator() || !a->isVisible() || a->objectName().startsWith("mnurecentfile")) continue;
                const QString t = a->text();
                const auto at = t.indexOf(QLatin1Char('&'));
                ASSERT_GE(at, 0) << flag << " " << t.toStdString();
                ASSERT_LT(at + 1, t.size()) << t.toStdString();
                EXPECT_TRUE(letters.insert(t.at(at + 1).toLower()).second) << flag << " " << t.toStdString();
            }
        }
    }
}

// A screen reader names every box, list, result, picture and icon-only button.
TEST_F(Keyboard, AccessibleNamesOnEveryInputResultAndPictureButton) {
    for (const char* flag : {"Cmd_eng", "Cmd_no"}) {
        click(flag);
        for (QWidget* c : w.findChildren<QWidget*>()) {
            if (c->objectName().isEmpty() || c->objectName() == "test" || c->objectName().startsWith("qt_")) continue;
            auto* label = qobject_cast<QLabel*>(c);
            auto* button = qobject_cast<QAbstractButton*>(c);
            const bool needs = qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) ||
                               qobject_cast<PictureBox*>(c) || (label && label->autoFillBackground()) ||
                               (button && button->text().isEmpty());
            if (needs) {
                EXPECT_FALSE(c->accessibleName().isEmpty()) << flag << " " << c->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(get<QLineEdit>("Txt_last")->accessibleName(), "Last P, kN");
    click("Cmd_eng");
    EXPECT_EQ(get<QLineEdit>("Txt_last")->accessibleName(), "Load P, kN");
    EXPECT_EQ(get<QLabel>("Lbl_last")->buddy(), get<QLineEdit>("Txt_last"));
    EXPECT_EQ(get<QLabel>("lbl_prosjekt")->buddy(), get<QLineEdit>("txtprosjekt"));
}

TEST_F(Keyboard, PassAndFailInWords) {
    click("Cmd_eng");
    type_and_leave("Txt_last", "1");
    EXPECT_EQ(get<QLabel>("Lbl_uf")->accessibleDescription(), "passes");
    type_and_leave("Txt_last", "500");
    EXPECT_EQ(get<QLabel>("Lbl_uf")->accessibleDescription(), "fails");
    EXPECT_EQ(get<QLabel>("Lbl_uf")->toolTip(), "fails");
    click("Cmd_no");
    type_and_leave("Txt_last", "400");
    EXPECT_EQ(get<QLabel>("Lbl_uf")->accessibleDescription(), "ikke godkjent");
}

// Where the window fixes a background it fixes the text colour too (a dark theme's white text
// would vanish on the light yellow and green).
TEST_F(Keyboard, FixedBackgroundsCarryTheirTextColour) {
    for (const char* name : {"Lbl_kmod2", "lbl_densitet2", "Lbl_bolt_kap2", "Lbl_skive_tykk2"}) {
        const QPalette p = get<QLabel>(name)->palette();
        EXPECT_LT(p.color(QPalette::Active, QPalette::WindowText).lightness(), 100) << name;
    }
    QLineEdit* box = get<QLineEdit>("Txt_last");
    focus(box);
    EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    focus(get<QComboBox>("Comb_bolter"));
    EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
}

// On a dark theme the verdicts written on the window's own background are lightened so they can
// be read; a ratio in its filled box keeps the dark green it has on the light yellow.
TEST_F(Keyboard, VerdictsOnTheWindowStayReadableOnADarkTheme) {
    const auto verdict_colour = [this] {
        return get<QLabel>("Lbl_verdict")->palette().color(QPalette::Active, QPalette::WindowText);
    };
    const QColor on_light = verdict_colour();
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, QColor(48, 48, 48));
        dark.setColor(group, QPalette::WindowText, QColor(238, 238, 238));
    }
    QApplication::setPalette(dark);
    click("Opt_bolt_bulldog_1");  // with connectors the thickness line is shown as well
    for (const char* name : {"Lbl_verdict", "Lbl_forb_tykkelse"})
        EXPECT_GT(get<QLabel>(name)->palette().color(QPalette::Active, QPalette::WindowText).lightness(), 140) << name;
    EXPECT_LT(get<QLabel>("Lbl_uf")->palette().color(QPalette::Active, QPalette::WindowText).lightness(), 100);
    QApplication::setPalette(light);
    click("Opt_bolt_bulldog_0");
    EXPECT_EQ(verdict_colour(), on_light);
}

}  // namespace
}  // namespace lodrex
