// Project files dropped on the main window: opened as Open opens them; anything else refused at
// the drag, so nothing changes.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "tests/ui/file_commands_fixture.h"

namespace lodrex {
namespace {

// Adds drag-and-drop helpers to the file command fixture, so drops share the answers, replies,
// messages, questions and recent list it records.
struct FileDropTest : FileCommandsTest {
    // A drag as a file manager sends it (the paths as URLs and as text) entering `target`, and the
    // drop when the drag was accepted. True when it was; the queued opening has run on return.
    bool drop_on(QWidget* target, const QList<QUrl>& urls,
                 Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) {
        // Both events point at this stack object, and both are finished before it goes out of
        // scope.
        QMimeData data;
        data.setUrls(urls);
        QStringList texts;
        for (const QUrl& u : urls) texts << u.toString();
        // The paths go in as text as well, because a text box would otherwise take that text as
        // input.
        data.setText(texts.join(QLatin1Char('\n')));
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A refused drag-enter ends the attempt here, with no drop sent.
        if (!enter.isAccepted()) return false;
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction) << "a move would let the file manager delete the file";
        QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        QApplication::processEvents();
        return true;
    }
    // Turns each path into a file URL, as a file manager lists it.
    static QList<QUrl> files(std::initializer_list<std::string> paths) {
        QList<QUrl> urls;
        for (const std::string& p : paths) urls << QUrl::fromLocalFile(QString::fromStdString(p));
        return urls;
    }
    void change_design() {
        QComboBox* timber = w->controls().Comb_trelast_kv;
        // Emits activated by hand because setCurrentIndex alone does not emit it, and activated is
        // the user's choice.
        timber->setCurrentIndex(3);
        emit timber->activated(3);
        ASSERT_TRUE(w->has_unsaved_changes());
    }
};

// Drops onto the window and onto the Txt_last box, each time on a fresh window, then drops a file
// with an upper-case extension. Load 33 proves the file's design was loaded.
TEST_F(FileDropTest, AProjectFileOpensWhereverItIsDropped) {
    ProjectRecord other = record_of(*w);
    other.load_p = 33.0f;
    const std::string b = path("b.lodrex");
    ASSERT_FALSE(write_project_file(b, other));
    const std::string upper = path("C.LODREX");
    ASSERT_FALSE(write_project_file(upper, other));

    // On the window, and on a text box, which would otherwise take the path as text.
    for (const bool on_box : {false, true}) {
        w = started_window();
        ASSERT_TRUE(drop_on(on_box ? static_cast<QWidget*>(w->controls().Txt_last) : w.get(), files({b})));
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(w->state().file_title, b);
        EXPECT_EQ(caption(), "  :  " + b);
        EXPECT_EQ(record_of(*w), other);
        EXPECT_EQ(recent().front(), b);
        EXPECT_EQ(w->controls().Txt_last->text(), QStringLiteral("33.0"));
        EXPECT_FALSE(w->has_unsaved_changes());
    }
    // C.LODREX opens too, so the extension is matched regardless of case.
    ASSERT_TRUE(drop_on(w.get(), files({upper})));
    EXPECT_EQ(w->state().file_title, upper);
}

// With unsaved changes the drop asks first. The reply is an index into the answers, so 2 cancels
// and keeps everything, while 1 discards the changes and opens b.
TEST_F(FileDropTest, UnsavedChangesAreAskedAboutAndCancelKeepsTheDesign) {
    ProjectRecord other = record_of(*w);
    other.load_p = 33.0f;
    const std::string b = path("b.lodrex");
    ASSERT_FALSE(write_project_file(b, other));
    change_design();
    const ProjectRecord changed = record_of(*w);
    const std::string caption_before = caption();

    replies.push_back(2);  // Avbryt
    ASSERT_TRUE(drop_on(w.get(), files({b})));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].answers, (List{"Lagre", "Forkast", "Avbryt"}));
    EXPECT_EQ(record_of(*w), changed);
    EXPECT_EQ(caption(), caption_before);
    EXPECT_TRUE(w->has_unsaved_changes());
    // The cancelled drop did not add b to the recent list.
    EXPECT_TRUE(recent().empty());

    replies.push_back(1);  // Forkast
    ASSERT_TRUE(drop_on(w.get(), files({b})));
    // questions keeps growing, so a count of two means the second drop asked once more.
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(record_of(*w), other);
    EXPECT_EQ(w->state().file_title, b);
}

// A file the program cannot use is told exactly as Open tells it, and the design stays.
TEST_F(FileDropTest, AnUnusableProjectFileIsReportedAsOpenReportsIt) {
    const std::string short_file = path("short.lodrex");
    // 100 zero bytes make a short file, and gone is never written.
    write_bytes(short_file, std::vector<std::uint8_t>(100, 0));
    const std::string gone = path("gone.lodrex");
    for (const std::string& file : {short_file, gone}) {
        const Snapshot before = snapshot(*w);
        messages.clear();
        open(file);
        const std::vector<Message> by_open = messages;
        ASSERT_EQ(by_open.size(), 1u) << file;

        messages.clear();
        ASSERT_TRUE(drop_on(w.get(), files({file})));
        ASSERT_EQ(messages.size(), 1u) << file;
        EXPECT_EQ(messages[0].text, by_open[0].text);
        EXPECT_EQ(messages[0].title, by_open[0].title);
        EXPECT_EQ(messages[0].icon, by_open[0].icon);
        EXPECT_EQ(differences(before, snapshot(*w)), "") << file;
    }
}

// Each case is refused at drag-enter, both on the window and on the text box. No message, no
// question and no recent entry may appear.
TEST_F(FileDropTest, OtherDropsAreRefusedAndChangeNothing) {
    const std::string a = saved_default("a.lodrex");
    const std::string b = saved_default("b.lodrex");
    const std::string text = path("notes.txt");
    write_bytes(text, {'h', 'i'});
    struct Case {
        const char* what;
        QList<QUrl> urls;
        // By default the drag offers copy and move. The last case offers move alone, which the
        // drop refuses.
        Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    };
    const Case cases[] = {
        {"another kind of file", files({text})},
        {"a project file without its extension", files({path("a")})},
        {"two project files", files({a, b})},
        {"a project file and another file", files({a, text})},
        {"a project file on the web", {QUrl(QStringLiteral("https://example.org/a.lodrex"))}},
        {"a project file that may only be moved", files({a}), Qt::MoveAction},
    };
    for (const Case& c : cases) {
        for (QWidget* target : {static_cast<QWidget*>(w.get()), static_cast<QWidget*>(w->controls().Txt_last)}) {
            const Snapshot before = snapshot(*w);
            EXPECT_FALSE(drop_on(target, c.urls, c.actions)) << c.what;
            EXPECT_EQ(differences(before, snapshot(*w)), "") << c.what;
        }
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(recent().empty());

    // Text without files still goes to a text box as before.
    QMimeData plain;
    // Text without URLs must still be accepted by a text box.
    plain.setText(QStringLiteral("12"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->controls().Txt_last, &enter);
    EXPECT_TRUE(enter.isAccepted());
}

}  // namespace
}  // namespace lodrex
