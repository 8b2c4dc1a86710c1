// The File menu's print preview and drawing export: their captions in both languages, when they
// are offered, the folder dialog, the question before files are replaced and the messages of a
// failed export.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/enum_names.h"
#include "main_window_fixture.h"
#include "render/drawing_files.h"
#include "ui/drawing_export.h"
#include "ui/file_commands.h"

namespace lodrex {
namespace {

// The question sink is installed in a member initialiser, so every question in a test is recorded
// and answered with the current value of answer. The sink it replaces is kept for TearDown.
struct DrawingExport : MainWindowTest {
    std::vector<Question> questions;
    int answer = 0;
    QuestionSink previous_questions = set_question_sink([this](const Question& q) {
        questions.push_back(q);
        return answer;
    });
    QTemporaryDir dir;

    // The previous sink is restored before the base teardown, so no later question reaches this
    // fixture's vector after it is gone.
    void TearDown() override {
        set_question_sink(previous_questions);
        MainWindowTest::TearDown();
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A file that cannot be opened gives an empty array, so a missing file and an empty one look
    // alike here.
    QByteArray contents(const char* name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Runs `answer` on the dialog that the next modal loop opens.
    template <class Dialog, class Answer>
    void when_dialog_opens(Answer on_dialog) {
        // A zero-delay timer runs only when an event loop processes it; here that is the modal
        // loop of the next dialog. So this must be called before the action that opens the dialog.
        // The callback is copied into the lambda so it outlives this call.
        QTimer::singleShot(0, [on_dialog] {
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            on_dialog(d);
        });
    }
};

TEST_F(DrawingExport, FileMenuOffersPreviewAndDrawingsAfterThePdfInBothLanguages) {
    struct Case {
        const char* flag;
        const char* preview;
        const char* drawings;
    };
    for (const Case& c : {Case{"Cmd_eng", "Print pre&view...", "Export &drawings..."},
                          Case{"Cmd_no", "Forh\u00e5nds&visning...", "Eksporter &tegninger..."}}) {
        // Clicking the language flag switches the menu captions; the & marks each caption's
        // keyboard mnemonic.
        click(c.flag);
        const QList<QAction*> file = get<QMenu>("mnufile")->actions();
        const auto at = file.indexOf(get<QAction>("mnuexportpdf"));
        ASSERT_GE(at, 0);
        // Makes sure both places after the PDF entry exist before they are indexed.
        ASSERT_GT(file.size(), at + 2);
        EXPECT_EQ(file[at + 1]->objectName(), "mnuprintpreview");
        EXPECT_EQ(file[at + 2]->objectName(), "mnuexportdrawings");
        EXPECT_EQ(file[at + 1]->text(), QString::fromUtf8(c.preview)) << c.flag;
        EXPECT_EQ(file[at + 2]->text(), QString::fromUtf8(c.drawings)) << c.flag;
    }
}

// Like Print and the PDF: only for the design of a complete pass.
TEST_F(DrawingExport, OfferedOnlyAfterACompletePass) {
    click("Opt_valg");
    // A zero b1 gives an incomplete pass, which must leave both actions disabled.
    s().b1 = 0.0f;
    w.show_inputs();
    w.recalculate();
    EXPECT_FALSE(get<QAction>("mnuprintpreview")->isEnabled());
    EXPECT_FALSE(get<QAction>("mnuexportdrawings")->isEnabled());
    // The 73 typed in the box, not the state's zero, is what the next recalculate uses, as the
    // actions come back enabled.
    get<QLineEdit>("Txt_b1")->setText("73");
    w.recalculate();
    EXPECT_TRUE(get<QAction>("mnuprintpreview")->isEnabled());
    EXPECT_TRUE(get<QAction>("mnuexportdrawings")->isEnabled());
}

TEST_F(DrawingExport, PreviewShowsTheTwoReportPages) {
    int pages = -1;
    QString title;
    when_dialog_opens<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
        auto* preview = d->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        // updatePreview makes the widget lay out its pages now, so pageCount is not read before
        // any page exists. reject closes without printing.
        preview->updatePreview();
        pages = preview->pageCount();
        title = d->windowTitle();
        d->reject();
    });
    click("Cmd_eng");
    get<QAction>("mnuprintpreview")->trigger();
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(title, "Print preview");
    EXPECT_TRUE(messages.empty());
}

TEST_F(DrawingExport, TheMenuWritesTheFourFilesIntoTheChosenFolder) {
    // The folder dialog must open where file_dialog_folder points. Both sides are made absolute so
    // that relative and absolute forms compare alike.
    const QString start = QDir(QString::fromStdString(file_dialog_folder(&w))).absolutePath();
    when_dialog_opens<QFileDialog>([&](QFileDialog* d) {
        EXPECT_TRUE(d->testOption(QFileDialog::ShowDirsOnly));
        EXPECT_EQ(d->directory().absolutePath(), start);
        d->setDirectory(dir.path());
        // Accepting through the dialog's slot lets it finish as if the engineer had chosen the
        // folder.
        QMetaObject::invokeMethod(d, "accept");
    });
    get<QAction>("mnuexportdrawings")->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(questions.empty());
    for (const char* name : kDrawingFileNames) EXPECT_FALSE(contents(name).isEmpty()) << name;
    EXPECT_TRUE(contents("connection.svg").contains("<svg"));
    EXPECT_FALSE(QImage(path("spacing.png")).isNull());

    // Cancelling the folder dialog writes nothing.
    QFile::remove(path("spacing.png"));
    when_dialog_opens<QFileDialog>([](QFileDialog* d) { d->reject(); });
    get<QAction>("mnuexportdrawings")->trigger();
    EXPECT_FALSE(QFile::exists(path("spacing.png")));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DrawingExport, FilesThereAreReplacedOnlyWhenTheEngineerSaysSo) {
    QFile old(path("spacing.svg"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // The question must name the file already there, and answering 1 (Cancel) must leave its old
    // contents. connection.svg stays unwritten too, so the question comes before any of the four
    // files is written.
    for (const auto& [language, replace, cancel] :
         {std::tuple{Language::eng, "Replace", "Cancel"}, std::tuple{Language::nor, "Erstatt", "Avbryt"}}) {
        s().language = language;
        questions.clear();
        answer = 1;  // the second button
        EXPECT_EQ(export_drawings_to(&w, s(), dir.path()), ReportOutcome::cancelled);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_NE(questions[0].text.find("spacing.svg"), std::string::npos) << questions[0].text;
        EXPECT_EQ(questions[0].answers, (std::vector<std::string>{replace, cancel}));
        EXPECT_EQ(contents("spacing.svg"), "old");
        EXPECT_FALSE(QFile::exists(path("connection.svg")));
    }
    // Answering 0 picks the first button, Replace, so the export completes over the old file.
    answer = 0;
    EXPECT_EQ(export_drawings_to(&w, s(), dir.path()), ReportOutcome::done);
    EXPECT_TRUE(contents("spacing.svg").contains("<svg"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DrawingExport, AFailureIsToldInTheWindowsLanguageAndNeverAsSuccess) {
    struct Case {
        Language language;
        const char* message;
        const char* written;
    };
    for (const Case& c : {Case{Language::eng, "The drawing could not be written to", "Written before it"},
                          Case{Language::nor, "Tegningen kunne ikke skrives til", "Skrevet f\u00f8r den"}}) {
        s().language = c.language;
        messages.clear();
        // A folder that is not there.
        EXPECT_EQ(export_drawings_to(&w, s(), path("gone")), ReportOutcome::failed);
        ASSERT_EQ(messages.size(), 1u);
        // rfind(text, 0) == 0 checks that the message starts with the language's phrase.
        EXPECT_EQ(messages[0].text.rfind(c.message, 0), 0u) << messages[0].text;
        EXPECT_EQ(messages[0].icon, MessageIcon::exclamation);
        EXPECT_EQ(messages[0].text.find(c.written), std::string::npos);

        // The last name taken by a folder: the three before it are written and named.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("spacing.png")));
        answer = 0;
        messages.clear();
        EXPECT_EQ(export_drawings_to(&w, s(), dir.path()), ReportOutcome::failed);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].text.find("spacing.png"), std::string::npos) << messages[0].text;
        // Files are written in the order connection.svg, connection.png, spacing.svg, spacing.png,
        // so the three before the blocked one are listed in that order.
        EXPECT_NE(messages[0].text.find(std::string(c.written) + ": connection.svg, connection.png, spacing.svg"),
                  std::string::npos)
            << messages[0].text;
    }
}

}  // namespace
}  // namespace lodrex
