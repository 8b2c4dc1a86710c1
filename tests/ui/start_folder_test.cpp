// Where the Open and Save As dialogs start: the open project's folder, else the folder used last
// (kept in the settings), else the user's Documents folder.
#include "tests/ui/file_commands_fixture.h"
#include "ui/print_report.h"

namespace lodrex {
namespace {

// A home folder of the test's own, so that Documents is known; the environment comes back after.
struct OwnHome {
    QTemporaryDir dir;
    QByteArray home = qgetenv("HOME");
    QByteArray config = qgetenv("XDG_CONFIG_HOME");
    OwnHome() {
        qputenv("HOME", QFile::encodeName(dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral(".config"))));
    }
    ~OwnHome() {
        qputenv("HOME", home);
        if (config.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", config);
    }
    std::string path() const { return dir.path().toStdString(); }
};

using StartFolder = FileCommandsTest;

TEST_F(StartFolder, ProjectFolderElseLastFolderElseDocuments) {
    const OwnHome home;
    const std::string documents = home.path() + "/Documents";
    const std::string projects = path("projects");
    const std::string last = path("last");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(projects)));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(last)));
    const std::string a = projects + "/a.lodrex";
    ASSERT_FALSE(write_project_file(a, record_of(*w)));

    struct Case {
        const char* what;
        bool project_open;
        std::string remembered;  // the last folder as the settings hold it
        bool documents_exists;
        std::string expected;
    };
    const Case cases[] = {
        {"project open", true, last, true, projects},
        {"project open, nothing remembered", true, "", false, projects},
        {"new project, a folder remembered", false, last, true, last},
        {"new project, the remembered folder is gone", false, path("gone"), true, documents},
        {"new project, nothing remembered", false, "", true, documents},
        {"new project, no Documents folder", false, "", false, home.path()},
    };
    for (const Case& c : cases) {
        if (c.documents_exists)
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(documents)));
        else
            QDir(QString::fromStdString(documents)).removeRecursively();
        store = MemorySettingsStore();
        if (!c.remembered.empty()) store.set_text(kFoldersSection, kLastFolderKey, c.remembered);
        w = started_window();
        if (c.project_open) {
            ASSERT_TRUE(open_file_at_start(*w, a)) << c.what;
        }
        requests.clear();
        answers = {"", ""};  // both cancelled
        trigger("mnuFileItem_1");
        trigger("mnuFileItem_3");
        ASSERT_EQ(requests.size(), 2u) << c.what;
        EXPECT_EQ(requests[0].folder, c.expected) << c.what << " (Open)";
        EXPECT_EQ(requests[1].folder, c.expected) << c.what << " (Save As)";
    }
}

TEST_F(StartFolder, TheFolderUsedLastIsKeptInTheSettings) {
    const std::string a = saved_default("a.lodrex");
    const std::string other = path("other");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(other)));
    open(a);
    EXPECT_EQ(store.get_text(kFoldersSection, kLastFolderKey), dir.path().toStdString());
    save_as(other + "/b.lodrex");
    EXPECT_EQ(store.get_text(kFoldersSection, kLastFolderKey), other);

    // The next run of the program, with a new project, starts there.
    w = started_window();
    answers = {""};
    trigger("mnuFileItem_1");
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().folder, other);
}

// The report's PDF of a new project goes where Open and Save would start, not into the folder the
// program happened to be started in.
TEST_F(StartFolder, ThePdfExportOfANewProjectStartsThereToo) {
    const std::string last = path("last");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(last)));
    store.set_text(kFoldersSection, kLastFolderKey, last);
    w = started_window();
    QString seen;
    QTimer::singleShot(0, [&seen] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (d == nullptr) {
            ADD_FAILURE() << "no file dialog";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        seen = d->directory().absolutePath();
        d->reject();
    });
    export_report_pdf(w.get(), w->state(), w->spacing_table());
    EXPECT_EQ(seen.toStdString(), last);
}

}  // namespace
}  // namespace lodrex
