// The File menu through a started window offscreen: dialogs answered through the dialog seam,
// messages caught through the message seam, the recent list on an in-memory store.
#include "ui/file_commands.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <map>
#include <memory>

#include "files/project_record.h"
#include "files/record_state.h"
#include "ui/main_window.h"
#include "ui/messages.h"
#include "ui/qt_settings_store.h"

namespace lodrex {
namespace {

using List = std::vector<std::string>;
using Snapshot = std::map<std::string, std::string>;

// Tests never reach the user's real settings, whoever opens a QSettings.
const QString& settings_folder() {
    static QTemporaryDir dir;
    static const bool set = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        return true;
    }();
    (void)set;
    static const QString path = dir.path();
    return path;
}

// Everything the engineer can see of the window's controls and menus, by objectName.
Snapshot snapshot(const MainWindow& w) {
    Snapshot m;
    m["window caption"] = w.windowTitle().toStdString();
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        const std::string name = c->objectName().toStdString();
        if (name.empty() || name.starts_with("qt_")) continue;
        std::string v = std::string(c->isEnabled() ? "E" : "-") + (c->isVisibleTo(&w) ? "V " : "- ");
        if (auto* e = qobject_cast<const QLineEdit*>(c)) v += e->text().toStdString();
        else if (auto* l = qobject_cast<const QComboBox*>(c))
            v += std::to_string(l->currentIndex()) + " " + l->currentText().toStdString() + " of " +
                 std::to_string(l->count());
        else if (auto* b = qobject_cast<const QAbstractButton*>(c))
            v += b->text().toStdString() + (b->isChecked() ? " [x]" : " [ ]");
        else if (auto* t = qobject_cast<const QLabel*>(c)) v += t->text().toStdString();
        else if (auto* g = qobject_cast<const QGroupBox*>(c)) v += g->title().toStdString();
        m[name] = v;
    }
    for (const QAction* a : w.findChildren<QAction*>()) {
        // The undo history is how the design came about, not part of it.
        if (a->objectName().isEmpty() || a->objectName() == "mnuundo" || a->objectName() == "mnuredo") continue;
        m[a->objectName().toStdString()] = std::string(a->isEnabled() ? "E" : "-") + (a->isVisible() ? "V " : "- ") +
                                           a->text().toStdString();
    }
    return m;
}

// The entries that differ, one line each, so a failure names the control.
std::string differences(const Snapshot& a, const Snapshot& b) {
    std::string out;
    for (const auto& [name, value] : a) {
        const auto it = b.find(name);
        const std::string other = it == b.end() ? "(missing)" : it->second;
        if (other != value) out += name + ": '" + value + "' vs '" + other + "'\n";
    }
    for (const auto& [name, value] : b)
        if (!a.contains(name)) out += name + ": (missing) vs '" + value + "'\n";
    return out;
}

ProjectRecord record_of(const MainWindow& w) {
    return fill_project_record(w.state(), w.controls().txtprosjekt->text().toStdString(),
                               w.controls().txtid->text().toStdString());
}

std::vector<std::uint8_t> bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void put_int16(std::vector<std::uint8_t>& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// A design far from the defaults in every input the file carries, in English.
void make_unusual_design(MainWindow& w) {
    DesignState& s = w.state();
    s.language = "Eng";
    s.load_duration_class = 3;
    s.service_class = 2;
    s.with_connectors = true;
    s.bolts_only = false;
    s.connector_index = 3;
    s.connector_diameter = 95.0f;
    s.bolt_index = 1;
    s.bolt_count_index = 3;
    s.member_kind = "lam_bjelke";
    s.glulam_class_index = 1;
    s.standard_dims = false;
    s.b1 = 115.0f;
    s.h1 = 315.0f;
    s.b2 = 90.0f;
    s.h2 = 270.0f;
    s.load_p = -25.0f;
    s.alpha = 40.0f;
    s.connection_type = 3;
    s.single_shear_1 = true;
    s.double_shear_1 = false;
    s.single_shear_2 = false;
    s.double_shear_2 = true;
    s.layout_alt = "b";
    s.spacing_index = 2;
    s.manual_he = true;
    s.he_manual_value = 120.0f;
    s.loading = true;
    w.show_inputs();
    w.recalculate();
    // Typed, not yet left: saving takes the boxes, not the state's copies.
    w.controls().txtprosjekt->setText(QString::fromUtf8("Brua på Ørje"));
    w.controls().txtid->setText(QStringLiteral("Node K3"));
}

struct FileCommandsTest : ::testing::Test {
    std::vector<Message> messages;
    MessageSink previous_sink = set_message_sink([this](const Message& m) { messages.push_back(m); });
    std::vector<FileDialogRequest> requests;
    std::deque<std::string> answers;  // the next dialogs' answers; "" cancels
    FileDialog previous_dialog = set_file_dialog([this](QWidget*, const FileDialogRequest& r) {
        requests.push_back(r);
        if (answers.empty()) {
            ADD_FAILURE() << "a dialog nobody expected: " << r.title;
            return std::string{};
        }
        std::string a = answers.front();
        answers.pop_front();
        return a;
    });
    std::vector<Question> questions;
    std::deque<int> replies;  // the next questions' answers (button index)
    QuestionSink previous_question = set_question_sink([this](const Question& q) {
        questions.push_back(q);
        if (replies.empty()) {
            ADD_FAILURE() << "a question nobody expected: " << q.text;
            return static_cast<int>(q.answers.size()) - 1;
        }
        const int a = replies.front();
        replies.pop_front();
        return a;
    });
    QTemporaryDir dir;
    MemorySettingsStore store;
    std::unique_ptr<MainWindow> w;

    void SetUp() override {
        settings_folder();
        w = started_window();
    }
    void TearDown() override {
        set_message_sink(previous_sink);
        set_file_dialog(previous_dialog);
        set_question_sink(previous_question);
        EXPECT_TRUE(replies.empty()) << "questions that were never asked";
    }

    std::unique_ptr<MainWindow> started_window() {
        auto win = std::make_unique<MainWindow>();
        win->start();
        install_file_commands(*win, store);
        return win;
    }
    std::string path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
    void trigger(const char* action, MainWindow* win = nullptr) {
        QAction* a = (win ? win : w.get())->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    void open(const std::string& file) {
        answers.push_back(file);
        trigger("mnuFileItem_1");
    }
    void save_as(const std::string& file) {
        answers.push_back(file);
        trigger("mnuFileItem_3");
    }
    std::string caption() const { return w->windowTitle().toStdString(); }
    List recent() { return RecentFiles(store).entries(); }
    std::string item_text(int k) {
        return w->findChild<QAction*>(QStringLiteral("mnurecentfile_%1").arg(k))->text().toStdString();
    }
    // A saved copy of the default design under a name.
    std::string saved_default(const char* name) {
        const std::string p = path(name);
        EXPECT_FALSE(write_project_file(p, record_of(*w)));
        return p;
    }
};

TEST_F(FileCommandsTest, SavedProjectReopensWithEveryInputAndTheFilesLanguage) {
    make_unusual_design(*w);
    const std::string file = path("unusual.lodrex");
    answers.push_back(file);
    trigger("mnuFileItem_2");  // never saved: Save asks like Save as
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Save As");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(caption(), "  :  " + file);
    EXPECT_EQ(w->state().file_title, file);
    EXPECT_EQ(recent(), List{file});

    auto fresh = started_window();  // Norwegian, defaults
    ASSERT_EQ(fresh->state().language, "Nor");
    answers.push_back(file);
    trigger("mnuFileItem_1", fresh.get());
    EXPECT_TRUE(messages.empty());

    EXPECT_EQ(record_of(*fresh), record_of(*w));
    EXPECT_EQ(fresh->state().utilisation, w->state().utilisation);
    EXPECT_EQ(differences(snapshot(*w), snapshot(*fresh)), "");
    // Not a comparison of two default windows: the inputs and the language came from the file.
    const MainControls& c = fresh->controls();
    EXPECT_EQ(c.txtprosjekt->text(), QString::fromUtf8("Brua på Ørje"));
    EXPECT_EQ(c.Txt_b1->text(), QStringLiteral("115.0"));
    EXPECT_EQ(c.Txt_last->text(), QStringLiteral("25.0"));
    EXPECT_TRUE(c.Opt_strekk->isChecked());
    EXPECT_TRUE(c.Opt_laminert->isChecked());
    EXPECT_TRUE(c.Opt_dob_2->isChecked());
    EXPECT_TRUE(c.Check_man->isChecked());
    EXPECT_EQ(c.Comb_bulldog->currentText(), QStringLiteral("Double-sided D95"));
    EXPECT_EQ(c.mnuFileItem[0]->text(), QStringLiteral("&Open"));
    EXPECT_EQ(c.Fra_bolter->title(), QStringLiteral("Bolt data"));
    EXPECT_FALSE(fresh->state().loading);
}

TEST_F(FileCommandsTest, DialogsAreSetUpAlikeInBothLanguagesAndStartInTheLastFolder) {
    const std::string a = saved_default("a.lodrex");
    for (const char* language : {"Nor", "Eng"}) {
        requests.clear();
        w->state().language = language;
        open(a);
        save_as(path("b.lodrex"));
        ASSERT_EQ(requests.size(), 2u) << language;
        const FileDialogRequest& o = requests[0];
        EXPECT_EQ(o.kind, FileDialogRequest::Kind::open);
        EXPECT_EQ(o.title, "Open");
        EXPECT_FALSE(o.confirm_overwrite);
        const FileDialogRequest& s = requests[1];
        EXPECT_EQ(s.kind, FileDialogRequest::Kind::save);
        EXPECT_EQ(s.title, "Save As");
        EXPECT_TRUE(s.confirm_overwrite);
        for (const auto& r : requests) {
            EXPECT_EQ(r.filter, "*.lodrex");
            EXPECT_EQ(r.initial_name, "*.lodrex");
            EXPECT_EQ(r.default_suffix, "lodrex");
        }
        EXPECT_EQ(o.folder, language == std::string("Nor") ? "" : dir.path().toStdString()) << "nothing chosen yet";
        EXPECT_EQ(s.folder, dir.path().toStdString()) << "the folder of the file just opened";
    }
}

// Each failure ends the command with a message and nothing else changed.
TEST_F(FileCommandsTest, CancelNotFoundAndAlreadyOpenMessagesInBothLanguages) {
    const std::string a = saved_default("a.lodrex");
    open(a);
    const std::string missing = path("gone.lodrex");
    struct Case {
        const char* what;
        const char* language;
        const char* command;
        std::string answer;
        Message expected;
    };
    const Case cases[] = {
        {"open cancelled", "Eng", "mnuFileItem_1", "", {"Cancel were pressed   ", "Open file", MessageIcon::information}},
        {"open cancelled", "Nor", "mnuFileItem_1", "", {"Avbryt ble trykket", " Åpne fil", MessageIcon::information}},
        {"save as cancelled", "Eng", "mnuFileItem_3", "", {"Cancel were pressed", "Save As file", MessageIcon::information}},
        {"save as cancelled", "Nor", "mnuFileItem_3", "", {"Avbryt ble trykket", "Lagre som fil", MessageIcon::information}},
        {"not found", "Eng", "mnuFileItem_1", missing, {"Cannot find file : -" + missing, "Open file", MessageIcon::exclamation}},
        {"not found", "Nor", "mnuFileItem_1", missing, {"Følgende fil finnes ikke : -" + missing, "Open file", MessageIcon::exclamation}},
        {"already open", "Eng", "mnuFileItem_1", a, {" File is allready open", "Lodrex", MessageIcon::none}},
        {"already open", "Nor", "mnuFileItem_1", a, {" Filen er  åpen", "Lodrex", MessageIcon::none}},
    };
    for (const Case& c : cases) {
        w->state().language = c.language;
        w->recalculate();
        // The file on disk changes; the already-open answer must not read it.
        if (std::string(c.what) == "already open") {
            ProjectRecord other = record_of(*w);
            other.load_p = 99.0f;
            ASSERT_FALSE(write_project_file(a, other));
        }
        const Snapshot before = snapshot(*w);
        const ProjectRecord design = record_of(*w);
        const std::string title = w->state().file_title;
        messages.clear();
        answers.push_back(c.answer);
        trigger(c.command);
        const std::string what = std::string(c.what) + " " + c.language;
        ASSERT_EQ(messages.size(), 1u) << what;
        EXPECT_EQ(messages[0].text, c.expected.text) << what;
        EXPECT_EQ(messages[0].title, c.expected.title) << what;
        EXPECT_EQ(messages[0].icon, c.expected.icon) << what;
        EXPECT_EQ(differences(before, snapshot(*w)), "") << what;
        EXPECT_EQ(record_of(*w), design) << what;
        EXPECT_EQ(w->state().file_title, title) << what;
        EXPECT_EQ(recent(), List{a}) << what;
    }
}

TEST_F(FileCommandsTest, SaveAfterOpenWritesTheOpenedFileWithoutAsking) {
    const std::string a = saved_default("a.lodrex");
    open(a);
    const std::string shown = caption();
    w->controls().txtprosjekt->setText(QStringLiteral("Renamed"));
    requests.clear();
    trigger("mnuFileItem_2");
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(caption(), shown);
    EXPECT_EQ(recent(), List{a});
    const auto d = decode_project_record(bytes_of(a));
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.record.project_name, fixed_width("Renamed", 60));
}

TEST_F(FileCommandsTest, SaveAsAddsTheExtensionAndIgnoresThePatternItself) {
    save_as(path("bridge"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path("bridge.lodrex"))));
    EXPECT_EQ(caption(), "  :  " + path("bridge.lodrex"));
    EXPECT_EQ(bytes_of(path("bridge.lodrex")).size(), kProjectRecordSize);

    const std::string shown = caption();
    save_as(path("*.lodrex"));
    open(path("*.lodrex"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(caption(), shown);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("*.lodrex"))));
    EXPECT_EQ(recent(), List{path("bridge.lodrex")});
}

TEST_F(FileCommandsTest, FailedSaveIsReportedAndTheProjectKeepsItsName) {
    const std::string a = saved_default("a.lodrex");
    open(a);
    const auto old_bytes = bytes_of(a);
    const std::string shown = caption();

    save_as(path("no-such-folder/b.lodrex"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.starts_with("Error encountered while trying to saveasfile rutine"));
    EXPECT_NE(messages[0].text.find("No such file or directory"), std::string::npos) << messages[0].text;
    EXPECT_EQ(messages[0].icon, MessageIcon::exclamation);

    messages.clear();
    save_as(path((std::string(300, 'x') + ".lodrex").c_str()));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, " cancel was pressed");
    EXPECT_TRUE(messages[1].text.starts_with("Error encountered while trying to saveasfile rutine"));

    EXPECT_EQ(caption(), shown);
    EXPECT_EQ(w->state().file_title, a);
    EXPECT_EQ(recent(), List{a});
    EXPECT_EQ(bytes_of(a), old_bytes);
}

TEST_F(FileCommandsTest, RefusedFilesChangeNothingWhetherOpenedOrPickedFromTheList) {
    const std::string a = saved_default("a.lodrex");
    open(a);
    w->controls().txtprosjekt->setText(QStringLiteral("Work in progress"));
    const auto good = encode_project_record(record_of(*w));

    struct Bad {
        const char* name;
        std::vector<std::uint8_t> bytes;
        Message expected;
    };
    auto incompatible = good;
    put_int16(incompatible, kVariableTextsOffset, 400);
    auto bad_type = good;
    put_int16(bad_type, 209, 9);
    const std::vector<std::uint8_t> short_file(good.begin(), good.begin() + 100);
    const Bad bad[] = {
        {"incompatible.lodrex", incompatible, {"Input file not compatible with Lodrex Version  1.1.0", "", MessageIcon::none}},
        {"type9.lodrex", bad_type,
         {"Prosjektfilen kan ikke åpnes: feltet «Type forbindelse» har verdien 9, tillatt er 1..5.", "Lodrex",
          MessageIcon::exclamation}},
        {"short.lodrex", short_file, {"", "Lodrex", MessageIcon::exclamation}},
    };
    for (const Bad& b : bad) {
        const std::string p = path(b.name);
        write_bytes(p, b.bytes);
        // Put the bad file on the list as if it had been good once.
        RecentFiles(store).add_opened(p);
        RecentFiles(store).add_opened(a);
        w->findChild<FileCommands*>()->build_recent_menu();
        ASSERT_EQ(item_text(2), "2. " + p);

        const Snapshot before = snapshot(*w);
        const ProjectRecord design = record_of(*w);
        const List list = recent();
        for (const char* route : {"mnuFileItem_1", "mnurecentfile_2"}) {
            messages.clear();
            questions.clear();
            if (route == std::string("mnuFileItem_1")) {
                answers.push_back(p);
                trigger(route);
                ASSERT_EQ(messages.size(), 1u) << b.name << " " << route;
                if (!b.expected.text.empty()) {
                    EXPECT_EQ(messages[0].text, b.expected.text) << b.name;
                }
                EXPECT_EQ(messages[0].title, b.expected.title) << b.name;
                EXPECT_EQ(messages[0].icon, b.expected.icon) << b.name;
            } else {
                // From the list the same words come with the offer to take the entry off; kept here.
                replies.push_back(1);
                trigger(route);
                EXPECT_TRUE(messages.empty());
                ASSERT_EQ(questions.size(), 1u) << b.name;
                EXPECT_TRUE(questions[0].text.starts_with(b.expected.text)) << questions[0].text;
            }
            EXPECT_EQ(differences(before, snapshot(*w)), "") << b.name << " " << route;
            EXPECT_EQ(record_of(*w), design) << b.name << " " << route;
            EXPECT_EQ(w->state().file_title, a) << b.name << " " << route;
            EXPECT_EQ(recent(), list) << b.name << " " << route;
            EXPECT_FALSE(w->state().loading);
        }
        // Save still goes to the project's own file, never over the refused one.
        messages.clear();
        trigger("mnuFileItem_2");
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(bytes_of(p), b.bytes) << b.name;
        EXPECT_EQ(decode_project_record(bytes_of(a)).record.project_name, fixed_width("Work in progress", 60));
    }
}

TEST_F(FileCommandsTest, RecentItemsShowTheListAndOpenTheirFiles) {
    const std::string f1 = saved_default("one.lodrex");
    const std::string f2 = saved_default("two.lodrex");
    ProjectRecord r3 = record_of(*w);
    r3.load_p = 33.0f;
    const std::string f3 = path("three & more.lodrex");
    ASSERT_FALSE(write_project_file(f3, r3));
    for (const auto& f : {f3, f2, f1}) open(f);  // newest f1
    EXPECT_EQ(recent(), (List{f1, f2, f3}));
    EXPECT_EQ(item_text(1), "1. " + f1);
    EXPECT_EQ(item_text(2), "2. " + f2);
    EXPECT_EQ(item_text(3), "3. " + QString::fromStdString(f3).replace("&", "&&").toStdString());
    EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("mnurecentfile_0"))->isVisible());
    EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mnurecentfile_4"))->isVisible());

    // The third entry opens and moves to the head.
    trigger("mnurecentfile_3");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(caption(), "  :  " + f3);
    EXPECT_EQ(w->state().load_p, 33.0f);
    EXPECT_EQ(w->controls().Txt_last->text(), QStringLiteral("33.0"));
    EXPECT_EQ(recent(), (List{f3, f1, f2}));
    EXPECT_EQ(item_text(1), "1. " + QString::fromStdString(f3).replace("&", "&&").toStdString());

    // The entry of the open file is read again from disk; the order stays.
    r3.load_p = 44.0f;
    ASSERT_FALSE(write_project_file(f3, r3));
    trigger("mnurecentfile_1");
    EXPECT_EQ(w->state().load_p, 44.0f);
    EXPECT_EQ(recent(), (List{f3, f1, f2}));

}

TEST_F(FileCommandsTest, StoredListIsShownAtStartAndAnEmptyOneShowsNothing) {
    EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mnurecentfile_0"))->isVisible());
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mnurecentfile_%1").arg(k))->isVisible()) << k;

    for (const char* f : {"/p/4.lodrex", "/p/3.lodrex", "/p/2.lodrex", "/p/1.lodrex"}) RecentFiles(store).add_saved(f);
    w = started_window();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(item_text(k), std::to_string(k) + ". /p/" + std::to_string(k) + ".lodrex");
        EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("mnurecentfile_%1").arg(k))->isVisible()) << k;
    }
}

TEST_F(FileCommandsTest, FileNamedAtStartOpens) {
    ProjectRecord r = record_of(*w);
    r.language = "Eng";
    r.load_p = -12.0f;
    const std::string f = path("start.lodrex");
    ASSERT_FALSE(write_project_file(f, r));
    EXPECT_TRUE(open_file_at_start(*w, f));
    EXPECT_EQ(caption(), "  :  " + f);
    EXPECT_EQ(w->state().language, "Eng");
    EXPECT_TRUE(w->controls().Opt_strekk->isChecked());
    EXPECT_EQ(recent(), List{f});

    EXPECT_FALSE(open_file_at_start(*w, path("missing.lodrex")));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Cannot find file : -" + path("missing.lodrex"));
    EXPECT_EQ(caption(), "  :  " + f);

    MainWindow bare;  // no file commands installed: nothing to open with
    EXPECT_FALSE(open_file_at_start(bare, f));
}

// A pipe, a device or a folder as the project: refused at once with a message naming the path,
// by Open, by the recent list and at start-up; nothing changes and nothing waits.
TEST_F(FileCommandsTest, AnythingButARegularFileIsRefusedWithoutWaiting) {
    const std::string a = saved_default("a.lodrex");
    open(a);
    const std::string pipe = path("pipe.lodrex");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    ::alarm(30);  // a reader that waits fails the test instead of hanging it
    for (const std::string& p : {pipe, std::string("/dev/zero"), path("")}) {
        RecentFiles(store).add_opened(p);
        RecentFiles(store).add_opened(a);
        w->findChild<FileCommands*>()->build_recent_menu();
        const Snapshot before = snapshot(*w);
        const List list = recent();
        for (int route = 0; route < 3; ++route) {
            messages.clear();
            questions.clear();
            if (route == 0) open(p);
            if (route == 1) {
                replies.push_back(1);  // keep it on the list
                trigger("mnurecentfile_2");
            }
            if (route == 2) {
                EXPECT_FALSE(open_file_at_start(*w, p));
            }
            // The recent list asks whether to keep the entry; the others tell.
            const auto& told = route == 1 ? questions.size() : messages.size();
            ASSERT_EQ(told, 1u) << p << " " << route;
            const std::string text = route == 1 ? questions[0].text : messages[0].text;
            EXPECT_EQ(text.rfind("Kan ikke \xC3\xA5pne " + p + ": det er ", 0), 0u) << text;
            EXPECT_EQ(differences(before, snapshot(*w)), "") << p << " " << route;
            EXPECT_EQ(w->state().file_title, a);
            if (route < 2) {
                EXPECT_EQ(recent(), list) << p << " " << route;
            }
        }
    }
    ::alarm(0);
}

// A file opened and saved again keeps its texts byte for byte: leading blanks, the five bytes
// Windows-1252 leaves undefined, control characters.
TEST_F(FileCommandsTest, TextsOfAnOpenedFileSaveBackByteForByte) {
    auto bytes = encode_project_record(record_of(*w));
    const std::string name = std::string("  Hall \x81\x8D\x8F\x90\x9D \x80\xE6\t") + std::string(1, '\0') + "x";
    const std::string id = "   \x01Node\x7F\x9F";
    std::copy(name.begin(), name.end(), bytes.begin() + 5);
    std::copy(id.begin(), id.end(), bytes.begin() + 65);
    const std::string p = path("texts.lodrex");
    write_bytes(p, bytes);
    open(p);
    ASSERT_TRUE(messages.empty()) << messages[0].text;
    EXPECT_TRUE(w->controls().txtprosjekt->text().startsWith(QStringLiteral("  Hall ")));
    EXPECT_TRUE(w->controls().txtid->text().startsWith(QStringLiteral("   \x01Node")));
    trigger("mnuFileItem_2");
    EXPECT_TRUE(messages.empty());
    const auto saved = bytes_of(p);
    ASSERT_EQ(saved.size(), kProjectRecordSize);
    EXPECT_EQ(std::vector<std::uint8_t>(saved.begin() + 5, saved.begin() + 125),
              std::vector<std::uint8_t>(bytes.begin() + 5, bytes.begin() + 125));
}

// The real dialogs honour the request: answered by the engineer's keystrokes, not by the seam.
TEST_F(FileCommandsTest, QtDialogsTakeTheirSettingsFromTheRequest) {
    set_file_dialog({});
    const std::string a = saved_default("a.lodrex");
    open_file_at_start(*w, a);  // the dialogs now start in the temporary folder
    struct Seen {
        QString title, directory, suffix;
        QStringList filters;
        QFileDialog::AcceptMode mode{};
        bool confirms_overwrite = false;
    };
    const auto answer = [](Seen& seen, const QString& typed) {
        QTimer::singleShot(0, [&seen, typed] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) {
                ADD_FAILURE() << "no file dialog";
                if (QWidget* other = QApplication::activeModalWidget()) other->close();
                return;
            }
            seen = {d->windowTitle(), d->directory().absolutePath(), d->defaultSuffix(), d->nameFilters(),
                    d->acceptMode(), !d->testOption(QFileDialog::DontConfirmOverwrite)};
            if (typed.isEmpty()) {
                d->reject();
            } else {
                d->selectFile(typed);
                QMetaObject::invokeMethod(d, "accept");  // as the Save button does
            }
        });
    };
    Seen save;
    answer(save, QStringLiteral("typed"));
    trigger("mnuFileItem_3");
    EXPECT_EQ(save.title, QStringLiteral("Save As"));
    EXPECT_EQ(save.mode, QFileDialog::AcceptSave);
    EXPECT_TRUE(save.confirms_overwrite);
    EXPECT_EQ(save.directory, dir.path());
    EXPECT_EQ(save.suffix, QStringLiteral("lodrex"));
    EXPECT_EQ(save.filters, QStringList{QStringLiteral("*.lodrex")});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(caption(), "  :  " + path("typed.lodrex"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path("typed.lodrex"))));

    Seen open;
    answer(open, QString());
    trigger("mnuFileItem_1");
    EXPECT_EQ(open.title, QStringLiteral("Open"));
    EXPECT_EQ(open.mode, QFileDialog::AcceptOpen);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Avbryt ble trykket");
}

// A recent file that is gone, cannot be read or is refused: said in the window's language with the
// offer to take it off the list; the design, the file, the caption and (when kept) the list stay.
TEST_F(FileCommandsTest, RecentFileThatCannotBeUsedIsNamedAndMayLeaveTheList) {
    const std::string a = saved_default("a.lodrex");
    const std::string gone = path("gone.lodrex");
    const std::string folder = path("folder.lodrex");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::string refused = path("refused.lodrex");
    ProjectRecord bad = record_of(*w);
    bad.load_duration_class = 9;
    write_bytes(refused, encode_project_record(bad));
    const std::string wrong_bolt = path("bolt.lodrex");
    bad = record_of(*w);
    bad.bolt_index = 8;
    write_bytes(wrong_bolt, encode_project_record(bad));
    struct Case {
        std::string file;
        std::string nor, eng;  // how the message begins
    };
    const Case cases[] = {
        {gone, "Følgende fil finnes ikke : -" + gone, "Cannot find file : -" + gone},
        {folder, "Kan ikke \xC3\xA5pne " + folder + ": det er en mappe, ikke en prosjektfil.",
         "Cannot open " + folder + ": it is a folder, not a project file."},
        {refused, "Prosjektfilen kan ikke åpnes: feltet «Lastvarighetsklasse» har verdien 9, tillatt er 1..5.",
         "The project file cannot be opened: the field \"Load-duration class\" holds 9, allowed is 1..5."},
        {wrong_bolt, "Prosjektfilen kan ikke åpnes: feltet «Boltedata» har valg nr. 9, listen har 8 valg.",
         "The project file cannot be opened: the field \"Bolt data\" holds entry 9, the list has 8 entries."},
    };
    for (const Case& c : cases) {
        for (const char* language : {"Nor", "Eng"}) {
            for (const int reply : {1, 0}) {  // keep, then remove
                SCOPED_TRACE(c.file + " " + language + (reply ? " keep" : " remove"));
                for (const auto& entry : recent()) RecentFiles(store).remove(entry);
                RecentFiles(store).add_saved(c.file);
                w = started_window();
                open(a);  // a first, the bad file second
                w->state().language = language;
                w->recalculate();
                w->controls().txtprosjekt->setText(QStringLiteral("Work in progress"));
                ASSERT_EQ(recent()[1], c.file);
                const Snapshot before = snapshot(*w);
                const ProjectRecord design = record_of(*w);
                const List list = recent();
                questions.clear();
                messages.clear();
                replies.push_back(reply);
                trigger("mnurecentfile_2");
                EXPECT_TRUE(messages.empty());
                ASSERT_EQ(questions.size(), 1u);
                const Question& q = questions[0];
                const bool eng = language == std::string("Eng");
                EXPECT_TRUE(q.text.starts_with(eng ? c.eng : c.nor)) << q.text;
                EXPECT_TRUE(q.text.ends_with(eng ? "\n\nRemove it from the list of recent files?"
                                                 : "\n\nFjerne den fra listen over siste filer?"))
                    << q.text;
                EXPECT_EQ(q.title, eng ? "Open file" : "Åpne fil");
                EXPECT_EQ(q.answers, (eng ? List{"Remove", "Keep"} : List{"Fjern", "Behold"}));
                if (reply == 1) {
                    EXPECT_EQ(differences(before, snapshot(*w)), "");
                }
                EXPECT_EQ(record_of(*w), design);
                EXPECT_EQ(w->state().file_title, a);
                EXPECT_EQ(caption(), "  :  " + a);
                if (reply == 1) {
                    EXPECT_EQ(recent(), list);
                } else {
                    const List now = recent();
                    EXPECT_EQ(std::count(now.begin(), now.end(), c.file), 0);
                    for (int k = 1; k <= 4; ++k) EXPECT_EQ(item_text(k).find(c.file), std::string::npos) << k;
                }
                w->controls().txtprosjekt->setText(QStringLiteral("Prosjekt 1"));
                // Save still goes to the project's own file.
                trigger("mnuFileItem_2");
                EXPECT_EQ(decode_project_record(bytes_of(a)).record.load_duration_class, 1);
            }
        }
    }
}

// The caption marks unsaved changes; a language switch is none, going back to what was saved is none.
TEST_F(FileCommandsTest, UnsavedChangesAreMarkedInTheCaption) {
    EXPECT_EQ(caption(), "Lodrex  :   Ny fil");
    EXPECT_FALSE(w->has_unsaved_changes());
    QLineEdit* name = w->controls().txtprosjekt;
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("x"));
    EXPECT_TRUE(w->has_unsaved_changes());
    EXPECT_EQ(caption(), "Lodrex  :   Ny fil *");
    const std::string file = path("p.lodrex");
    save_as(file);
    EXPECT_EQ(caption(), "  :  " + file);
    EXPECT_FALSE(w->has_unsaved_changes());

    QComboBox* timber = w->controls().Comb_trelast_kv;
    const int kept = timber->currentIndex();
    timber->setCurrentIndex(3);
    emit timber->activated(3);
    EXPECT_EQ(caption(), "  :  " + file + " *");
    timber->setCurrentIndex(kept);
    emit timber->activated(kept);
    EXPECT_EQ(caption(), "  :  " + file);
    w->controls().Cmd_eng->click();
    EXPECT_EQ(caption(), "  :  " + file);
    w->controls().Cmd_type[1]->click();
    EXPECT_EQ(caption(), "  :  " + file + " *");
    trigger("mnuFileItem_2");
    EXPECT_EQ(caption(), "  :  " + file);
    EXPECT_EQ(decode_project_record(bytes_of(file)).record.connection_type, 2);
}

// Close, New, Open and a recent file ask Save / Discard / Cancel while there are unsaved changes:
// Cancel keeps everything, Discard goes on, Save writes the project first and then goes on.
TEST_F(FileCommandsTest, CloseNewOpenAndRecentAskBeforeTheDesignGoes) {
    const std::string a = saved_default("a.lodrex");
    ProjectRecord other = record_of(*w);
    other.load_p = 33.0f;
    const std::string b = path("b.lodrex");
    ASSERT_FALSE(write_project_file(b, other));
    const auto a_bytes = bytes_of(a);
    enum Route { close, new_project, open_file, recent_file };
    enum Reply { save = 0, discard = 1, cancel = 2 };
    for (const Route route : {close, new_project, open_file, recent_file}) {
        for (const Reply reply : {cancel, discard, save}) {
            SCOPED_TRACE(std::to_string(route) + " " + std::to_string(reply));
            write_bytes(a, a_bytes);
            RecentFiles(store).add_saved(b);
            w = started_window();
            open(a);
            ASSERT_FALSE(w->has_unsaved_changes());
            QComboBox* timber = w->controls().Comb_trelast_kv;
            timber->setCurrentIndex(3);
            emit timber->activated(3);
            ASSERT_TRUE(w->has_unsaved_changes());
            const ProjectRecord changed = record_of(*w);
            questions.clear();
            replies.push_back(reply);
            bool closed = false;
            switch (route) {
                case close: closed = w->close(); break;
                case new_project: trigger("mnunew"); break;
                case open_file: answers.push_back(b); trigger("mnuFileItem_1"); break;
                case recent_file: trigger("mnurecentfile_2"); break;
            }
            ASSERT_EQ(questions.size(), 1u);
            EXPECT_EQ(questions[0].text, "Prosjektet har endringer som ikke er lagret.\nVil du lagre dem først?");
            EXPECT_EQ(questions[0].answers, (List{"Lagre", "Forkast", "Avbryt"}));
            EXPECT_TRUE(messages.empty());
            if (reply == cancel) {
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(record_of(*w), changed);
                EXPECT_EQ(caption(), "  :  " + a + " *");
                EXPECT_EQ(bytes_of(a), a_bytes);
                continue;
            }
            if (reply == save) {
                EXPECT_EQ(decode_project_record(bytes_of(a)).record, changed);
            }
            else EXPECT_EQ(bytes_of(a), a_bytes);
            EXPECT_EQ(closed, route == close);
            EXPECT_EQ(w->isVisible(), route != close);
            if (route == new_project) {
                EXPECT_EQ(w->state().file_title, "Ny Fil");
            }
            if (route == open_file || route == recent_file) {
                EXPECT_EQ(w->state().load_p, 33.0f);
            }
            if (route != close) {
                EXPECT_FALSE(w->has_unsaved_changes());
            }
        }
    }
    // Without changes nothing is asked; in English the question is English.
    for (const char* language : {"Nor", "Eng"}) {
        w = started_window();
        w->state().language = language;
        w->recalculate();
        questions.clear();
        trigger("mnunew");
        EXPECT_TRUE(questions.empty());
        w->controls().Cmd_type[2]->click();
        replies.push_back(cancel);
        EXPECT_FALSE(w->close());
        ASSERT_EQ(questions.size(), 1u);
        if (language == std::string("Eng")) {
            EXPECT_EQ(questions[0].text, "The project has changes that are not saved.\nSave them first?");
            EXPECT_EQ(questions[0].answers, (List{"Save", "Discard", "Cancel"}));
        }
    }
}

// Save answered to the close question but not done (dialog cancelled, write failed): still open.
TEST_F(FileCommandsTest, FailedSaveOnCloseKeepsTheProgramOpen) {
    w->controls().Cmd_type[1]->click();
    for (const std::string& answer : {std::string(), path("no-such-folder/x.lodrex")}) {
        SCOPED_TRACE(answer);
        messages.clear();
        replies.push_back(0);
        answers.push_back(answer);
        EXPECT_FALSE(w->close());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_TRUE(w->has_unsaved_changes());
    }
    replies.push_back(1);
    EXPECT_TRUE(w->close());
}

TEST_F(FileCommandsTest, ExitClosesTheWindow) {
    ASSERT_TRUE(w->isVisible());
    trigger("mnuexit");
    EXPECT_FALSE(w->isVisible());
}

TEST(QtSettingsStoreTest, RecentFilesLandInTheLodrexSettingsUnderRecentFiles) {
    const QString folder = settings_folder();
    QtSettingsStore store;
    RecentFiles(store).add_saved("/home/kari/bru.lodrex");
    RecentFiles(store).add_saved("/home/kari/tak.lodrex");

    QSettings direct(QStringLiteral("Lodrex"), QStringLiteral("Lodrex"));
    EXPECT_TRUE(direct.fileName().startsWith(folder)) << direct.fileName().toStdString();
    EXPECT_EQ(direct.value("Recent Files/RecentFile1").toString(), QStringLiteral("/home/kari/tak.lodrex"));
    EXPECT_EQ(direct.value("Recent Files/RecentFile2").toString(), QStringLiteral("/home/kari/bru.lodrex"));
    EXPECT_EQ(QtSettingsStore().get_text("Recent Files", "RecentFile3"), "");
}

}  // namespace
}  // namespace lodrex
