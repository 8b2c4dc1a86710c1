/*
 * Tests that apply_language_texts gives each control named in the caption tables its text in the
 * chosen language, switches back and forth cleanly, and leaves the fixed captions and the window
 * title alone. The member frames must follow the connection type. A fake window is built from the
 * tables' control names, with the widget kind chosen from each name's prefix, so the texts can be
 * checked without the real main window. Further tests cover missing controls, a null root and the
 * texts of the about box.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "tests/enum_names.h"
#include "model/design_state.h"
#include "ui/language_texts.h"
#include "ui/language_texts_tables.h"

namespace lodrex {
namespace {

// A control of the kind its name prefix says, the way the main window builds it.
QObject* make_control(QWidget* root, const QString& name) {
    // The prefixes are checked in order: "mnuhelp" and "mnufile" are matched before the general
    // "mnu", so those two become menus and the other mnu names become actions. "Fra_" and "Lbl"
    // ignore case, so "fra_input" becomes a group box.
    QObject* o = nullptr;
    if (name.startsWith("Fra_", Qt::CaseInsensitive))
        o = new QGroupBox(root);
    else if (name.startsWith("Lbl", Qt::CaseInsensitive))
        o = new QLabel(root);
    else if (name.startsWith("Opt_"))
        o = new QRadioButton(root);
    else if (name.startsWith("Cmd_"))
        o = new QPushButton(root);
    else if (name.startsWith("Check_"))
        o = new QCheckBox(root);
    else if (name == "mnuhelp" || name == "mnufile")
        o = new QMenu(root);
    else if (name.startsWith("mnu"))
        o = new QAction(root);
    o->setObjectName(name);
    return o;
}

// Group boxes and menus keep their caption as a title, while buttons, labels and actions keep it
// as text. Any other type gives an empty string.
QString caption_of(const QObject* o) {
    if (auto* g = qobject_cast<const QGroupBox*>(o)) return g->title();
    if (auto* m = qobject_cast<const QMenu*>(o)) return m->title();
    if (auto* b = qobject_cast<const QAbstractButton*>(o)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(o)) return l->text();
    if (auto* a = qobject_cast<const QAction*>(o)) return a->text();
    return {};
}

void set_caption_of(QObject* o, const QString& text) {
    if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(text);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(text);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setText(text);
}

// Controls whose design caption reads the same in both languages and must survive any switch.
const std::vector<std::pair<const char*, const char*>> kFixedCaptions = {
    {"mnufile", "&File"},
    {"mnuexit", "&Exit"},
    {"fra_input", "Input"},
    {"Check_man", "Manuell input"},
    {"Lbl_man_he", "he ="},
    {"Lbl_b1", " b="},
    {"Lbl_h2", "h="},
    {"Lbl_last", "P="},
    {"Lbl_fc90k1", "fc90k ="},
    {"Lbl_kmod1", "kmod="},
    {"Lbl_strek", "/("},
    {"Lbl_lik", ") = "},
    {"Cmd_boltetype_0", "Alt. 1"},
    {"Cmd_boltetype_1", "Alt. 2"},
};

// The root owns every control as a Qt child, so destroying the root frees them all. The fixed
// captions are set once here, and the tests check that language switches leave them as they are.
struct FakeWindow {
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    FakeWindow() {
        root->setObjectName("Frm_lodrex_Main");
        root->setWindowTitle("Lodrex  :   Ny fil");
        for (const auto& row : main_window_captions()) make_control(root.get(), row.control);
        for (const char* n : {"Fra_snitt_1", "Fra_dim_1", "Fra_snitt_2", "Fra_dim_2", "Fra_b1_h1", "Fra_b2_h2"})
            make_control(root.get(), n);
        for (const auto& [name, text] : kFixedCaptions)
            set_caption_of(make_control(root.get(), name), QString::fromUtf8(text));
    }
    QString caption(const char* name) const { return caption_of(root->findChild<QObject*>(name)); }
};

// Builds a design state with only the language, connection type and titles set; connection_type is
// narrowed to int16_t.
DesignState state_in(Language language, int connection_type = 1) {
    DesignState s;
    s.language = language;
    s.connection_type = static_cast<std::int16_t>(connection_type);
    s.file_title = "Ny Fil";
    s.project_name = "Prosjekt 1";
    return s;
}

void expect_caption_set(const FakeWindow& w, Language language) {
    for (const auto& row : main_window_captions())
        EXPECT_EQ(w.caption(row.control).toStdString(), caption_in(row, language)) << row.control << " in " << language;
}

// Switches from Norwegian to English and back; after the round trip every table caption must read
// Norwegian again, and the window title and fixed captions must be unchanged.
TEST(LanguageTexts, EnglishAndBackRestoresEveryCaptionAndLeavesTheRestAlone) {
    FakeWindow w;
    apply_language_texts(w.root.get(), state_in(Language::nor));
    expect_caption_set(w, Language::nor);
    apply_language_texts(w.root.get(), state_in(Language::eng));
    expect_caption_set(w, Language::eng);
    apply_language_texts(w.root.get(), state_in(Language::nor));
    expect_caption_set(w, Language::nor);
    EXPECT_EQ(w.caption("Fra_standard"), "Standard");
    EXPECT_EQ(w.caption("Fra_valgfri"), "Valgfri (mm)");
    EXPECT_EQ(w.caption("mnuFileItem_1"), QString::fromUtf8("&Åpne"));

    EXPECT_EQ(w.root->windowTitle(), "Lodrex  :   Ny fil");
    for (const auto& [name, text] : kFixedCaptions) EXPECT_EQ(w.caption(name), QString::fromUtf8(text)) << name;
}

TEST(LanguageTexts, TheFixedCaptionsAreInNoSet) {
    for (const auto& row : main_window_captions()) {
        // EXPECT_STRNE compares the characters of the strings, not the pointers, so a fixed
        // caption must not appear in any table row under any spelling of the same name.
        for (const auto& [name, text] : kFixedCaptions) EXPECT_STRNE(row.control, name);
        EXPECT_STRNE(row.control, "Frm_lodrex_Main");  // the window caption is never a caption-set text
    }
}

TEST(LanguageTexts, MemberCaptionsFollowTheConnectionType) {
    struct Case {
        int type;
        Language language;
        const char* member_1;
        const char* member_2;
        const char* list_1;
        const char* list_2;
    };
    const Case cases[] = {
        {3, Language::nor, "Overgurt", "Hanebjelke", "Overgurt bxh", "Hanebjelke bxh"},
        {3, Language::eng, "Top chord ", "Bottom chord", "Top chord bxh", "Bottom chord bxh"},
        {1, Language::nor, "Overgurt ", "Undergurt", "Overgurt bxh", "Undergurt bxh"},
        {2, Language::nor, "Bjelke", "Søyle", "Bjelke bxh", "Søyle  bxh"},
        {4, Language::eng, "Beam", "Column", "Beam bxh", "Column bxh "},
    };
    // One window is used for all cases, so each case must overwrite every member caption the one
    // before it set.
    FakeWindow w;
    for (const auto& c : cases) {
        apply_language_texts(w.root.get(), state_in(c.language, c.type));
        const std::string where = std::to_string(c.type) + " " + c.language;
        EXPECT_EQ(w.caption("Fra_snitt_1"), QString::fromUtf8(c.member_1)) << where;
        EXPECT_EQ(w.caption("Fra_dim_1"), QString::fromUtf8(c.member_1)) << where;
        EXPECT_EQ(w.caption("Fra_snitt_2"), QString::fromUtf8(c.member_2)) << where;
        EXPECT_EQ(w.caption("Fra_dim_2"), QString::fromUtf8(c.member_2)) << where;
        EXPECT_EQ(w.caption("Fra_b1_h1"), QString::fromUtf8(c.list_1)) << where;
        EXPECT_EQ(w.caption("Fra_b2_h2"), QString::fromUtf8(c.list_2)) << where;
    }
    // No connection type yet: the member frames keep what they show.
    apply_language_texts(w.root.get(), state_in(Language::eng, 0));
    EXPECT_EQ(w.caption("Fra_snitt_2"), "Column");
    EXPECT_EQ(w.caption("Fra_b2_h2"), "Column bxh ");
}

TEST(LanguageTexts, MissingControlsAreSkipped) {
    QWidget root;
    auto* frame = new QGroupBox(&root);
    frame->setObjectName("Fra_bolter");
    apply_language_texts(&root, state_in(Language::eng));
    EXPECT_EQ(frame->title(), "Bolt data");
    // A null root must be accepted without effect.
    apply_language_texts(nullptr, state_in(Language::eng));
}

TEST(LanguageTexts, AboutTextsCarryTheProjectVersion) {
    // The version given is placed after "Version  " with two spaces; the Norwegian texts use
    // "Versjon  " in the same way.
    const auto eng = about_texts(Language::eng, "1.0.5");
    EXPECT_EQ(eng.caption, "About Lodrex");
    EXPECT_EQ(eng.title, "Lodrex");
    EXPECT_EQ(eng.version, "Version  1.0.5");
    EXPECT_EQ(eng.description, "Calculation of bolts according to Eurocode 5");
    const auto nor = about_texts(Language::nor, "1.1.0");
    EXPECT_EQ(nor.caption, "Om Lodrex");
    EXPECT_EQ(nor.version, "Versjon  1.1.0");
    EXPECT_EQ(nor.description, "Beregning av bolteforbindelser ifølge Eurocode 5");
    // Every line naming the maker must hold text.
    for (const auto& line : nor.maker) EXPECT_FALSE(line.empty());
}

}  // namespace
}  // namespace lodrex
