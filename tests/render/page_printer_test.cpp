/*
 * Checks the report as a PDF file and as printed pages. A good write yields two A4 pages with
 * embedded TrueType fonts and readable headings. A failed write or a printer that cannot start
 * must return an error whose text names the path. ReportError tests true only on failure, which is
 * why the success case uses ASSERT_FALSE.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/enum_names.h"
#include "calc/recalculate.h"
#include "render/page_printer.h"

namespace lodrex {
namespace {

struct Design {
    DesignState s;
    SpacingTable table;
    // The language is set before the defaults, so the project texts come out in English. The
    // result of recalculate_design is not checked here.
    Design() {
        s.language = Language::eng;
        apply_new_project_defaults(s);
        recalculate_design(s, table);
    }
};

const ReportStamp kStamp{"24.05.2024", "13:45:07"};

// Runs pdftotext with -layout and "-" so that the text comes on standard output. The call is made
// only after the program is found on the path.
QString pdf_text(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PagePrinter, WritesTwoA4PagesOfVectorText) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    Design d;
    ASSERT_FALSE(write_report_pdf(path, d.s, d.table, kStamp));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // A4 is 595 by 842 points, so two MediaBox entries of that size mean exactly two A4 pages.
    EXPECT_EQ(pdf.count("/MediaBox [0 0 595.000000 842.000000]"), 2);  // two A4 pages, in points
    EXPECT_TRUE(pdf.contains("/FontFile2"));  // TrueType fonts embedded
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    const QString text = pdf_text(path);
    // pdftotext ends each page with a form feed.
    EXPECT_EQ(text.count(QChar('\f')), 2);  // two pages
    // simplified() collapses the runs of blanks that -layout inserts, so each heading matches with
    // single spaces.
    for (const char* heading : {"1.0 General data", "4.0 Capacity of bolts (kN)", "5.0 Location of bolts"})
        EXPECT_TRUE(text.simplified().contains(QLatin1String(heading))) << heading;
}

TEST(PagePrinter, AFailedWriteLeavesTheOldFileAndSaysWhere) {
    QTemporaryDir dir;
    Design d;
    // The folder does not exist, so the file cannot be created and the error must name this path.
    const QString missing = dir.filePath(QStringLiteral("no such folder/report.pdf"));
    const ReportError e = write_report_pdf(missing, d.s, d.table, kStamp);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e.what.contains(missing)) << e.what.toStdString();

    // A folder cannot be replaced by the report; whatever is there stays.
    const QString folder = dir.filePath(QStringLiteral("taken.pdf"));
    // A directory already holds the target name: the write must fail and the directory must stay.
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_TRUE(write_report_pdf(folder, d.s, d.table, kStamp));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// A printer that cannot start (here: its output cannot be opened) is reported, naming it.
TEST(PagePrinter, APrinterThatCannotStartIsReported) {
    // The output folder does not exist at the root, so the printer cannot begin a page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/no such folder/out.pdf"));
    Design d;
    const ReportError e = print_report_pages(printer, d.s, d.table, kStamp);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e.what.contains(QStringLiteral("could not be started"))) << e.what.toStdString();
    EXPECT_TRUE(e.what.contains(QStringLiteral("/no such folder/out.pdf"))) << e.what.toStdString();
}

}  // namespace
}  // namespace lodrex
