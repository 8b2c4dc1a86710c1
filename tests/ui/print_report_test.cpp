/*
 * Tests the report's print and PDF export calls on a default design, answering their modal dialogs
 * from a zero-delay timer that fires inside the dialog's own event loop. SetUp applies the
 * new-project defaults, recalculates, shows a parent window and sends every message into a vector.
 * TearDown puts the earlier message sink back. Each test then checks the outcome the call returns,
 * the messages caught and that the parent window is still shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

#include "tests/enum_names.h"
#include "calc/recalculate.h"
#include "ui/messages.h"
#include "ui/print_report.h"

namespace lodrex {
namespace {

// The window's design, with every message caught instead of shown.
struct PrintReportTest : ::testing::Test {
    QWidget main_window;
    DesignState s;
    SpacingTable table;
    std::vector<Message> messages;
    MessageSink previous;

    void SetUp() override {
        apply_new_project_defaults(s);
        recalculate_design(s, table);
        main_window.show();
        // set_message_sink hands back the sink it replaces. Keeping it lets TearDown restore it,
        // so later tests do not push into a vector of a fixture that no longer exists.
        previous = set_message_sink([this](const Message& m) { messages.push_back(m); });
    }
    void TearDown() override { set_message_sink(previous); }

    // Runs `answer` on the dialog that the next modal loop opens.
    template <class Dialog, class Answer>
    void when_dialog_opens(Answer answer) {
        // A zero-delay single shot runs only once an event loop turns. Here that loop is the one
        // the modal dialog starts inside the call under test, so the active modal widget is that
        // dialog. ASSERT_NE returns only from this lambda, not from the test.
        QTimer::singleShot(0, [answer] {
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            answer(d);
        });
    }
};

TEST_F(PrintReportTest, CancellingThePrintDialogKeepsTheWindowAndSaysSoInItsLanguage) {
    for (const auto& [language, expected] : {std::pair{Language::eng, "User pressed the Cancel button"},
                                             std::pair{Language::nor, "Brukeren trykket Avbryt"}}) {
        s.language = language;
        messages.clear();
        // Both flags start true, so a print dialog that never opened fails both checks below
        // instead of passing them.
        bool to_file_offered = true, selection_offered = true;
        when_dialog_opens<QPrintDialog>([&](QPrintDialog* d) {
            to_file_offered = d->testOption(QAbstractPrintDialog::PrintToFile);
            selection_offered = d->testOption(QAbstractPrintDialog::PrintSelection);
            d->reject();
        });
        // The copy taken before printing shows that cancelling leaves the project name and the
        // utilisation unchanged.
        const DesignState before = s;
        EXPECT_EQ(print_report(&main_window, s, table), ReportOutcome::cancelled);
        EXPECT_FALSE(to_file_offered);
        EXPECT_FALSE(selection_offered);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, expected);
        EXPECT_EQ(messages[0].title, "");
        EXPECT_EQ(messages[0].icon, MessageIcon::exclamation);
        EXPECT_TRUE(main_window.isVisible());
        EXPECT_EQ(s.project_name, before.project_name);
        EXPECT_EQ(s.utilisation, before.utilisation);
    }
}

TEST_F(PrintReportTest, ExportWritesThePdfChosenInTheSaveDialog) {
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("hall"));  // the dialog adds .pdf
    when_dialog_opens<QFileDialog>([&](QFileDialog* d) {
        d->selectFile(chosen);
        QMetaObject::invokeMethod(d, "accept");
    });
    EXPECT_EQ(export_report_pdf(&main_window, s, table), ReportOutcome::done);
    EXPECT_TRUE(messages.empty());
    // The file is looked for at the chosen name plus .pdf, because the name given to the dialog
    // has no extension.
    QFile pdf(chosen + QStringLiteral(".pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

TEST_F(PrintReportTest, CancellingTheSaveDialogWritesNothingAndSaysNothing) {
    when_dialog_opens<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(export_report_pdf(&main_window, s, table), ReportOutcome::cancelled);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(main_window.isVisible());
}

}  // namespace
}  // namespace lodrex
