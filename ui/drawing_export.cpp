/*
 * Writes the design's drawings into a folder. export_drawings asks for the folder, starting where
 * the file dialogs start, and passes it to export_drawings_to. That function gets every file's
 * bytes from design_drawing_files first. It then asks once before replacing any file of the same
 * name, and writes the files one by one in kDrawingFileNames order, stopping at the first failure.
 * Each outcome is reported as cancelled, failed or done, and every failure is also shown to the
 * user in a message box.
 */
#include "ui/drawing_export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "render/drawing_files.h"
#include "texts/texts.h"
#include "ui/file_commands.h"
#include "ui/messages.h"

namespace lodrex {
namespace {

QString write_error(Language language, const QString& path, const QString& why, const QStringList& written) {
    QString message =
        QString::fromUtf8(text(TextId::drawings_write_failed, language)).arg(QDir::toNativeSeparators(path), why);
    // When earlier files of this export already succeeded, their names are appended, joined with
    // ", ", so the user knows which files are new.
    if (!written.isEmpty())
        message +=
            QString::fromUtf8(text(TextId::drawings_written_before, language)).arg(written.join(QStringLiteral(", ")));
    return message;
}

}  // namespace

ReportOutcome export_drawings(QWidget* main, const DesignState& s) {
    // Starts where Open and Save start.
    const QString folder = QFileDialog::getExistingDirectory(
        main, QString::fromUtf8(text(TextId::drawings_export_title, s.language)),
        QString::fromStdString(file_dialog_folder(main)));
    // An empty folder name means the dialog was cancelled; nothing is written.
    if (folder.isEmpty()) return ReportOutcome::cancelled;
    return export_drawings_to(main, s, folder);
}

ReportOutcome export_drawings_to(QWidget* main, const DesignState& s, const QString& folder) {
    const auto files = design_drawing_files(s);
    // Without drawings nothing is written and no folder contents are checked.
    if (!files) {
        show_message(main, text(TextId::drawings_not_drawn, s.language), MessageIcon::exclamation);
        return ReportOutcome::failed;
    }
    const QDir dir(folder);
    QStringList existing;
    // Only the program's own file names are looked for; other files in the folder are left alone.
    for (const char* name : kDrawingFileNames)
        if (QFileInfo::exists(dir.filePath(QString::fromLatin1(name)))) existing << QString::fromLatin1(name);
    if (!existing.isEmpty()) {
        const QString question = QString::fromUtf8(text(TextId::drawings_replace_question, s.language))
                                     .arg(QDir::toNativeSeparators(folder), existing.join(QStringLiteral(", ")));
        const Question q{question.toStdString(),
                         text(TextId::drawings_export_title, s.language),
                         {text(TextId::answer_replace, s.language), text(TextId::answer_cancel, s.language)}};
        // Answer 0 is Replace; any other answer stops before a single file is written.
        if (ask_question(main, q) != 0) return ReportOutcome::cancelled;
    }
    QStringList written;
    for (std::size_t i = 0; i < kDrawingFileNames.size(); ++i) {
        const QString name = QString::fromLatin1(kDrawingFileNames[i]);
        const QString path = dir.filePath(name);
        // Written beside the target and renamed into place: a failure leaves an old file as it was.
        QSaveFile file(path);
        // bytes[i] belongs to kDrawingFileNames[i], so both lists must keep the same order.
        const QByteArray& bytes = files->bytes[i];
        // A short write counts as failure, and commit is then never reached, so the target keeps
        // its old contents. Files written earlier in this loop stay written.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            show_message(main, write_error(s.language, path, file.errorString(), written).toStdString(),
                         MessageIcon::exclamation);
            return ReportOutcome::failed;
        }
        written << name;
    }
    return ReportOutcome::done;
}

}  // namespace lodrex
