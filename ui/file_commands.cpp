#include "ui/file_commands.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>
#include <utility>

#include "files/record_state.h"
#include "ui/language_texts.h"
#include "ui/main_window.h"
#include "ui/messages.h"

namespace lodrex {
namespace fs = std::filesystem;

namespace {

FileDialog& dialog_seam() {
    static FileDialog d;
    return d;
}

std::string qt_file_dialog(QWidget* parent, const FileDialogRequest& r) {
    const bool save = r.kind == FileDialogRequest::Kind::save;
    QFileDialog d(parent, QString::fromStdString(r.title),
                  r.folder.empty() ? QDir::currentPath() : QString::fromStdString(r.folder));
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setNameFilter(QString::fromStdString(r.filter));
    d.setDefaultSuffix(QString::fromStdString(r.default_suffix));
    d.setOption(QFileDialog::DontConfirmOverwrite, !r.confirm_overwrite);
    d.selectFile(QString::fromStdString(r.initial_name));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().constFirst().toStdString();
}

std::string folder_of(const std::string& path) { return fs::path(path).parent_path().string(); }

// A name the file system cannot take at all (as opposed to a folder that refuses the file).
bool name_is_valid(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    return !name.empty() && name.size() <= 255;
}

// A menu caption shows '&' as a mnemonic marker unless it is doubled.
QString menu_text(const std::string& caption) {
    return QString::fromStdString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

FileDialog set_file_dialog(FileDialog dialog) { return std::exchange(dialog_seam(), std::move(dialog)); }

FileCommands::FileCommands(MainWindow& window, SettingsStore& store)
    : QObject(&window), w_(window), recent_(store) {
    setObjectName(QStringLiteral("file_commands"));
    for (int i = 0; i < 5; ++i)
        items_[static_cast<std::size_t>(i)] =
            window.findChild<QAction*>(QStringLiteral("mnurecentfile_%1").arg(i));
}

bool FileCommands::eng() const { return w_.state().language == "Eng"; }
std::string FileCommands::caption() const { return w_.windowTitle().toStdString(); }
std::string FileCommands::project_caption(const std::string& path) const {
    return w_.caption_prefix + "  :  " + path;
}

std::string FileCommands::ask(FileDialogRequest request) {
    request.folder = last_folder;
    std::string chosen = dialog_seam() ? dialog_seam()(&w_, request) : qt_file_dialog(&w_, request);
    if (!chosen.empty()) chosen = fs::absolute(chosen).lexically_normal().string();
    return chosen;
}

void FileCommands::open() {
    previous_caption = caption();
    const std::string chosen = ask({.kind = FileDialogRequest::Kind::open, .title = "Open"});
    if (chosen.empty()) {
        show_message(&w_, eng() ? "Cancel were pressed   " : "Avbryt ble trykket", MessageIcon::information,
                     eng() ? "Open file" : " \xC3\x85pne fil");
        return;
    }
    last_folder = folder_of(chosen);
    if (fs::path(chosen).filename() == kFilePattern) return;
    open_chosen(chosen);
}

bool FileCommands::open_path(const std::string& path) {
    previous_caption = caption();
    return open_chosen(fs::absolute(path).lexically_normal().string());
}

// The file is read and checked before anything changes: a file that cannot be used leaves the
// design, the window, the caption, the file title and the list as they were.
bool FileCommands::open_chosen(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        const FileError missing{FileErrorKind::not_found, path, "", std::nullopt};
        show_message(&w_, file_error_message(missing, w_.state().language, w_.state().file_version),
                     MessageIcon::exclamation, "Open file");
        return false;
    }
    if (caption() == project_caption(path)) {
        show_message(&w_, eng() ? " File is allready open" : " Filen er  \xC3\xA5pen", MessageIcon::none);
        return false;
    }
    auto read = read_project_file(path);
    if (!read.ok()) {
        report_read_error(*read.error);
        return false;
    }
    apply_file(path, read.record);
    last_folder = folder_of(path);
    recent_.add_opened(path);
    build_recent_menu();
    return true;
}

void FileCommands::open_recent(int place) {
    previous_caption = caption();
    if (place < 1 || place > 4) return;
    const QAction* item = items_[static_cast<std::size_t>(place)];
    if (!item) return;
    const std::string path = item->data().toString().toStdString();
    if (path.empty()) return;

    auto read = read_project_file(path);
    const bool missing = !read.ok() && read.error->kind == FileErrorKind::not_found;
    if (!read.ok() && !missing) {
        report_read_error(*read.error);
        return;
    }
    DesignState& s = w_.state();
    if (path != s.file_title) {
        s.file_title = path;
        const auto list = recent_.entries();
        // The item shows the stored entry unless another run of the program changed the list.
        if (place <= static_cast<int>(list.size()) && list[static_cast<std::size_t>(place - 1)] == path)
            recent_.move_to_head(place);
        else
            recent_.add_opened(path);
        build_recent_menu();
    }
    w_.controls().txtprosjekt->setFocus();
    // A file that has gone: its path becomes the project's (a Save writes it anew); no message.
    if (missing) w_.set_project_caption();
    else apply_file(path, read.record);
}

void FileCommands::apply_file(const std::string& path, const ProjectRecord& record) {
    DesignState& s = w_.state();
    apply_project_record(s, record);
    s.file_title = path;
    w_.set_project_caption();
    w_.show_inputs();
    w_.recalculate();  // the file's language, every result; clears loading
}

void FileCommands::report_read_error(const FileError& error) {
    const DesignState& s = w_.state();
    const std::string text = file_error_message(error, s.language, s.file_version);
    if (error.kind == FileErrorKind::refused && error.refusal &&
        error.refusal->reason == RefusalReason::incompatible)
        show_message(&w_, text, MessageIcon::none, "");
    else
        show_message(&w_, text, MessageIcon::exclamation);
}

void FileCommands::save() {
    previous_caption = caption();
    const std::string& title = w_.state().file_title;
    if (title == "New File" || title == "Ny Fil") {
        save_as();
        return;
    }
    write_to(title);
}

void FileCommands::save_as() {
    previous_caption = caption();
    std::string chosen =
        ask({.kind = FileDialogRequest::Kind::save, .title = "Save As", .confirm_overwrite = true});
    if (chosen.empty()) {
        show_message(&w_, eng() ? "Cancel were pressed" : "Avbryt ble trykket", MessageIcon::information,
                     eng() ? "Save As file" : "Lagre som fil");
        return;
    }
    if (fs::path(chosen).filename() == kFilePattern) return;
    if (!fs::path(chosen).has_extension()) chosen += std::string(".") + kFileExtension;
    // A project that could not be written keeps its old name, caption and list.
    if (!write_to(chosen)) return;
    w_.state().file_title = chosen;
    w_.set_project_caption();
    last_folder = folder_of(chosen);
    recent_.add_saved(chosen);
    build_recent_menu();
}

bool FileCommands::write_to(const std::string& path) {
    const DesignState& s = w_.state();
    const ProjectRecord record = fill_project_record(s, w_.controls().txtprosjekt->text().toStdString(),
                                                     w_.controls().txtid->text().toStdString());
    const auto error = write_project_file(path, record);
    if (!error) return true;
    if (!name_is_valid(path)) show_message(&w_, " cancel was pressed", MessageIcon::none);
    show_message(&w_,
                 "Error encountered while trying to saveasfile rutine\n\n" +
                     file_error_message(*error, s.language, s.file_version),
                 MessageIcon::exclamation);
    return false;
}

void FileCommands::build_recent_menu() {
    const auto list = recent_.entries();
    if (list.empty()) return;
    if (items_[0]) items_[0]->setVisible(true);
    for (std::size_t i = 0; i < list.size(); ++i) {
        QAction* item = items_[i + 1];
        if (!item) continue;
        item->setText(menu_text(recent_file_caption(static_cast<int>(i) + 1, list[i])));
        item->setData(QString::fromStdString(list[i]));
        item->setVisible(true);
    }
}

FileCommands* install_file_commands(MainWindow& window, SettingsStore& store) {
    auto* commands = new FileCommands(window, store);
    const auto rewire = [&window](const QString& name, auto handler) {
        QAction* a = window.findChild<QAction*>(name);
        if (!a) return;
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::connect(a, &QAction::triggered, &window, handler);
    };
    rewire(QStringLiteral("mnuFileItem_1"), [commands] { commands->open(); });
    rewire(QStringLiteral("mnuFileItem_2"), [commands] { commands->save(); });
    rewire(QStringLiteral("mnuFileItem_3"), [commands] { commands->save_as(); });
    for (int place = 1; place <= 4; ++place)
        rewire(QStringLiteral("mnurecentfile_%1").arg(place), [commands, place] { commands->open_recent(place); });
    commands->build_recent_menu();
    return commands;
}

bool open_file_at_start(MainWindow& window, const std::string& path) {
    auto* commands = window.findChild<FileCommands*>(QStringLiteral("file_commands"), Qt::FindDirectChildrenOnly);
    return commands && commands->open_path(path);
}

}  // namespace lodrex
