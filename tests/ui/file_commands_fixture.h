// The fixture of the File menu tests: a started window offscreen, dialogs answered through the
// dialog seam, messages caught through the message seam, the recent list on an in-memory store.
#pragma once

#include "tests/enum_names.h"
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

using List = std::vector<std::string>;
using Snapshot = std::map<std::string, std::string>;

// Tests never reach the user's real settings, whoever opens a QSettings.
inline const QString& settings_folder() {
    // The static folder lives until the test program ends. The lambda that initialises set runs
    // only on the first call, so QSettings::setPath is called once, for both native and INI
    // user-scope settings. This must run before any QSettings is opened, which is why SetUp calls
    // it first.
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
inline Snapshot snapshot(const MainWindow& w) {
    // Each named widget maps to E or - (enabled) and V or - (visible to the window), then its
    // value. For example, an enabled, shown line edit holding 73 gives "EV 73". Names starting
    // with "qt_" are skipped. Widgets of other types get only the two flags.
    Snapshot m;
    m["window caption"] = w.windowTitle().toStdString();
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        const std::string name = c->objectName().toStdString();
        if (name.empty() || name.starts_with("qt_")) continue;
        std::string v = std::string(c->isEnabled() ? "E" : "-") + (c->isVisibleTo(&w) ? "V " : "- ");
        // QAbstractButton covers the check boxes, radio buttons and push buttons alike, giving
        // their text and a checked mark.
        if (auto* e = qobject_cast<const QLineEdit*>(c))
            v += e->text().toStdString();
        else if (auto* l = qobject_cast<const QComboBox*>(c))
            v += std::to_string(l->currentIndex()) + " " + l->currentText().toStdString() + " of " +
                 std::to_string(l->count());
        else if (auto* b = qobject_cast<const QAbstractButton*>(c))
            v += b->text().toStdString() + (b->isChecked() ? " [x]" : " [ ]");
        else if (auto* t = qobject_cast<const QLabel*>(c))
            v += t->text().toStdString();
        else if (auto* g = qobject_cast<const QGroupBox*>(c))
            v += g->title().toStdString();
        m[name] = v;
    }
    // Actions go into the same map after the widgets, so an action sharing a widget's objectName
    // replaces that widget's entry.
    for (const QAction* a : w.findChildren<QAction*>()) {
        // The undo history is how the design came about, not part of it.
        if (a->objectName().isEmpty() || a->objectName() == "mnuundo" || a->objectName() == "mnuredo") continue;
        m[a->objectName().toStdString()] = std::string(a->isEnabled() ? "E" : "-") + (a->isVisible() ? "V " : "- ") +
                                           a->text().toStdString();
    }
    return m;
}

// The entries that differ, one line each, so a failure names the control.
inline std::string differences(const Snapshot& a, const Snapshot& b) {
    // Compares both ways, so entries present on one side only are listed too. An empty result
    // means the snapshots are equal.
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

inline ProjectRecord record_of(const MainWindow& w) {
    // Project name and id are read from their boxes, so text that is typed but not yet taken into
    // the state is included.
    return fill_project_record(w.state(), w.controls().txtprosjekt->text().toStdString(),
                               w.controls().txtid->text().toStdString());
}

inline std::vector<std::uint8_t> bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file; a file that cannot be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Writes v as two little-endian bytes without bounds checking, so at + 1 must be inside b. For
// example, 0x1234 gives 0x34 then 0x12, and -1 gives 0xFF 0xFF.
inline void put_int16(std::vector<std::uint8_t>& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// A design far from the defaults in every input the file carries, in English.
inline void make_unusual_design(MainWindow& w) {
    DesignState& s = w.state();
    s.language = Language::eng;
    s.load_duration_class = 3;
    s.service_class = 2;
    s.with_connectors = true;
    s.connector_index = 3;
    s.connector_diameter = 95.0f;
    s.bolt_index = 1;
    s.bolt_count_index = 3;
    s.member_kind = MemberKind::glulam;
    s.glulam_class_index = 1;
    s.standard_dims = false;
    s.b1 = 115.0f;
    s.h1 = 315.0f;
    s.b2 = 90.0f;
    s.h2 = 270.0f;
    s.load_p = -25.0f;
    s.alpha = 40.0f;
    s.connection_type = 3;
    s.doubled = Doubled::member_2;
    s.layout_alt = LayoutAlt::b;
    s.spacing_index = 2;
    s.manual_he = true;
    s.he_manual_value = 120.0f;
    s.loading = true;
    // The state is set first, then shown in the controls and recalculated, so the controls and
    // results follow the unusual inputs.
    w.show_inputs();
    w.recalculate();
    // Typed, not yet left: saving takes the boxes, not the state's copies.
    w.controls().txtprosjekt->setText(QString::fromUtf8("Brua på Ørje"));
    w.controls().txtid->setText(QStringLiteral("Node K3"));
}

struct FileCommandsTest : ::testing::Test {
    std::vector<Message> messages;
    // Installed in member initialisers, so the message sink is already catching before SetUp
    // starts the window. The previous sink is kept for TearDown, as with the dialog and question
    // seams below.
    MessageSink previous_sink = set_message_sink([this](const Message& m) { messages.push_back(m); });
    std::vector<FileDialogRequest> requests;
    std::deque<std::string> answers;  // the next dialogs' answers; "" cancels
    FileDialog previous_dialog = set_file_dialog([this](QWidget*, const FileDialogRequest& r) {
        requests.push_back(r);
        // A dialog with no queued answer fails the test and gets the empty string, which cancels
        // it.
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
            // An unexpected question fails the test and is answered with the last button's index,
            // 1 for two buttons.
            return static_cast<int>(q.answers.size()) - 1;
        }
        const int a = replies.front();
        replies.pop_front();
        return a;
    });
    QTemporaryDir dir;
    // Holds the recent-files list in memory; install_file_commands is given this store.
    MemorySettingsStore store;
    std::unique_ptr<MainWindow> w;

    void SetUp() override {
        // The settings folder is redirected before the window is made and started.
        settings_folder();
        w = started_window();
    }
    void TearDown() override {
        set_message_sink(previous_sink);
        set_file_dialog(previous_dialog);
        set_question_sink(previous_question);
        // Replies left over mean the test expected questions that never came.
        EXPECT_TRUE(replies.empty()) << "questions that were never asked";
    }

    std::unique_ptr<MainWindow> started_window() {
        auto win = std::make_unique<MainWindow>();
        // The window is started before the File commands are installed on it with the in-memory
        // store.
        win->start();
        install_file_commands(*win, store);
        return win;
    }
    std::string path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
    void trigger(const char* action, MainWindow* win = nullptr) {
        QAction* a = (win ? win : w.get())->findChild<QAction*>(QString::fromLatin1(action));
        // On failure this ASSERT leaves only the helper; the test goes on.
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    void open(const std::string& file) {
        // The answer is queued before the trigger, because the dialog seam is asked during the
        // trigger.
        answers.push_back(file);
        trigger("mnuFileItem_1");
    }
    void save_as(const std::string& file) {
        answers.push_back(file);
        trigger("mnuFileItem_3");
    }
    std::string caption() const { return w->windowTitle().toStdString(); }
    // A fresh RecentFiles over the same store reads what the commands stored.
    List recent() { return RecentFiles(store).entries(); }
    std::string item_text(int k) {
        return w->findChild<QAction*>(QStringLiteral("mnurecentfile_%1").arg(k))->text().toStdString();
    }
    // A saved copy of the default design under a name.
    std::string saved_default(const char* name) {
        const std::string p = path(name);
        // write_project_file is expected to return false here; the test fails otherwise.
        EXPECT_FALSE(write_project_file(p, record_of(*w)));
        return p;
    }
};

}  // namespace lodrex
