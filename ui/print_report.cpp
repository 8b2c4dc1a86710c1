#include "ui/print_report.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "render/page_printer.h"
#include "texts/texts.h"
#include "ui/file_commands.h"
#include "ui/messages.h"
#include "ui/screen_fit.h"

namespace lodrex {
namespace {

// A PDF named after the project file where there is one, in the same folder.
QString suggested_pdf_name(const DesignState& s) {
    const QFileInfo project(QString::fromStdString(s.file_title));
    if (project.suffix().compare(QStringLiteral("lodrex"), Qt::CaseInsensitive) == 0)
        return project.absolutePath() + QLatin1Char('/') + project.completeBaseName() + QStringLiteral(".pdf");
    return QString::fromUtf8(text(TextId::report_pdf_name, s.language));
}

}  // namespace

ReportOutcome print_report(QWidget* main, const DesignState& s, const SpacingTable& table) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, main);
    // The report is always its two pages: no file output from this dialog, no selection, no range.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) {
        show_message(main, text(TextId::print_cancelled, s.language), MessageIcon::exclamation, "");
        return ReportOutcome::cancelled;
    }
    if (const ReportError e = print_report_pages(printer, s, table, current_report_stamp())) {
        show_message(main, e.what.toStdString(), MessageIcon::exclamation);
        return ReportOutcome::failed;
    }
    return ReportOutcome::done;
}

ReportOutcome preview_report(QWidget* main, const DesignState& s, const SpacingTable& table) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, main);
    dialog.setWindowTitle(QString::fromUtf8(text(TextId::print_preview_title, s.language)));
    const ReportStamp stamp = current_report_stamp();
    ReportError error;
    // Called for the preview and again for its Print button; the first failure is kept.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        if (const ReportError e = print_report_pages(*target, s, table, stamp); e && !error) error = e;
    });
    keep_on_screen(&dialog);
    const bool printed = dialog.exec() == QDialog::Accepted;
    if (error) {
        show_message(main, error.what.toStdString(), MessageIcon::exclamation);
        return ReportOutcome::failed;
    }
    return printed ? ReportOutcome::done : ReportOutcome::cancelled;
}

ReportOutcome export_report_pdf(QWidget* main, const DesignState& s, const SpacingTable& table) {
    QFileDialog dialog(main, QString::fromUtf8(text(TextId::report_export_title, s.language)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));  // before the overwrite question, not after it
    // Where Open and Save start; the name of an opened project's report names its folder itself.
    dialog.setDirectory(QString::fromStdString(file_dialog_folder(main)));
    dialog.selectFile(suggested_pdf_name(s));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return ReportOutcome::cancelled;
    const QString path = dialog.selectedFiles().constFirst();
    if (const ReportError e = write_report_pdf(path, s, table, current_report_stamp())) {
        show_message(main, e.what.toStdString(), MessageIcon::exclamation);
        return ReportOutcome::failed;
    }
    return ReportOutcome::done;
}

}  // namespace lodrex
