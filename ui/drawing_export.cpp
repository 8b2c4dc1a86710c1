#include "ui/drawing_export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "render/drawing_files.h"
#include "ui/file_commands.h"
#include "ui/messages.h"

namespace lodrex {
namespace {

QString write_error(bool eng, const QString& path, const QString& why, const QStringList& written) {
    QString text = (eng ? QStringLiteral("The drawing could not be written to \"%1\": %2")
                        : QStringLiteral("Tegningen kunne ikke skrives til \"%1\": %2"))
                       .arg(QDir::toNativeSeparators(path), why);
    if (!written.isEmpty())
        text += (eng ? QStringLiteral("\n\nWritten before it: %1") : QStringLiteral("\n\nSkrevet f\u00f8r den: %1"))
                    .arg(written.join(QStringLiteral(", ")));
    return text;
}

}  // namespace

ReportOutcome export_drawings(QWidget* main, const DesignState& s) {
    const bool eng = s.language == Language::eng;
    // Starts where Open and Save start.
    const QString folder = QFileDialog::getExistingDirectory(
        main, eng ? QStringLiteral("Export drawings") : QStringLiteral("Eksporter tegninger"),
        QString::fromStdString(file_dialog_folder(main)));
    if (folder.isEmpty()) return ReportOutcome::cancelled;
    return export_drawings_to(main, s, folder);
}

ReportOutcome export_drawings_to(QWidget* main, const DesignState& s, const QString& folder) {
    const bool eng = s.language == Language::eng;
    const auto files = design_drawing_files(s);
    if (!files) {
        show_message(main,
                     eng ? "The drawings of this design could not be drawn; nothing was written."
                         : "Tegningene av denne forbindelsen kunne ikke tegnes; ingenting ble skrevet.",
                     MessageIcon::exclamation);
        return ReportOutcome::failed;
    }
    const QDir dir(folder);
    QStringList existing;
    for (const char* name : kDrawingFileNames)
        if (QFileInfo::exists(dir.filePath(QString::fromLatin1(name)))) existing << QString::fromLatin1(name);
    if (!existing.isEmpty()) {
        const QString text = (eng ? QStringLiteral("The folder \"%1\" already has %2.\nReplace them?")
                                  : QStringLiteral("Mappen \"%1\" har allerede %2.\nVil du erstatte dem?"))
                                 .arg(QDir::toNativeSeparators(folder), existing.join(QStringLiteral(", ")));
        const Question q{
            text.toStdString(), eng ? "Export drawings" : "Eksporter tegninger",
            eng ? std::vector<std::string>{"Replace", "Cancel"} : std::vector<std::string>{"Erstatt", "Avbryt"}};
        if (ask_question(main, q) != 0) return ReportOutcome::cancelled;
    }
    QStringList written;
    for (std::size_t i = 0; i < kDrawingFileNames.size(); ++i) {
        const QString name = QString::fromLatin1(kDrawingFileNames[i]);
        const QString path = dir.filePath(name);
        // Written beside the target and renamed into place: a failure leaves an old file as it was.
        QSaveFile file(path);
        const QByteArray& bytes = files->bytes[i];
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            show_message(main, write_error(eng, path, file.errorString(), written).toStdString(),
                         MessageIcon::exclamation);
            return ReportOutcome::failed;
        }
        written << name;
    }
    return ReportOutcome::done;
}

}  // namespace lodrex
