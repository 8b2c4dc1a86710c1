#include "ui/file_commands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "design/open_design.h"
#include "files/record_state.h"
#include "texts/texts.h"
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
                  r.folder.empty() ? QDir::homePath() : QString::fromStdString(r.folder));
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

std::string documents_folder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents.toStdString();
    return QDir::homePath().toStdString();
}

// A name the file system cannot take at all (as opposed to a folder that refuses the file).
bool name_is_valid(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    return !name.empty() && name.size() <= 255;
}

// A menu caption shows '&' as a mnemonic marker unless it is doubled.
QString menu_text(const std::string& caption) {
    return QString::fromStdString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A field of the project file as the window labels it.
struct FieldLabel {
    const char* field;
    TextId label;
};
constexpr FieldLabel kFieldLabels[] = {
    {"load_duration_class", TextId::field_load_duration_class},
    {"service_class", TextId::field_service_class},
    {"gamma_m", TextId::field_gamma_m},
    {"bolt_index", TextId::field_bolt_index},
    {"connector_index", TextId::field_connector_index},
    {"bolt_count_index", TextId::field_bolt_count_index},
    {"member_kind", TextId::field_member_kind},
    {"sawn_class_index", TextId::field_sawn_class_index},
    {"sawn_dim_index_1", TextId::field_dim_index_1},
    {"sawn_dim_index_2", TextId::field_dim_index_2},
    {"glulam_class_index", TextId::field_glulam_class_index},
    {"glulam_dim_index_1", TextId::field_dim_index_1},
    {"glulam_dim_index_2", TextId::field_dim_index_2},
    {"b1", TextId::field_b1},
    {"h1", TextId::field_h1},
    {"b2", TextId::field_b2},
    {"h2", TextId::field_h2},
    {"load_p", TextId::field_load_p},
    {"alpha", TextId::field_alpha},
    {"connection_type", TextId::field_connection_type},
    {"spacing_index", TextId::field_spacing_index},
    {"he_manual_value", TextId::field_he_manual_value},
};

// A design never saved carries the new-file title of the language it was made in.
bool is_new_file_title(const std::string& title) {
    for (std::size_t l = 0; l < kLanguageCount; ++l)
        if (title == text(TextId::new_file_title, static_cast<Language>(l))) return true;
    return false;
}

// A list position of the file (counted from 0) is told as the list's entry (counted from 1).
bool is_list_position(const std::string& field) { return field.ends_with("_index"); }

std::string entry_number(const std::string& position) {
    try {
        return std::to_string(std::stoi(position) + 1);
    } catch (...) {
        return position;
    }
}

// A refusal of a field in the window's words: the field named as the window labels it, list
// positions as entries of the list. Refusals of the file as a whole keep their own words.
std::string window_file_error_message(const FileError& error, Language language, const std::string& version) {
    if (error.kind != FileErrorKind::refused || !error.refusal) return file_error_message(error, language, version);
    const RecordRefusal& r = *error.refusal;
    const auto label = std::find_if(std::begin(kFieldLabels), std::end(kFieldLabels),
                                    [&](const FieldLabel& l) { return r.field == l.field; });
    if (r.reason == RefusalReason::incompatible || r.reason == RefusalReason::too_short ||
        label == std::end(kFieldLabels))
        return file_error_message(error, language, version);
    const std::string head = fill(text(TextId::file_field_head, language), {text(label->label, language)});
    const auto said = [&](TextId id, std::string_view second = {}) {
        return head + fill(text(id, language), {r.value, second});
    };
    switch (r.reason) {
        case RefusalReason::out_of_range:
            if (is_list_position(r.field)) {
                const auto dots = r.allowed.find("..");
                const std::string count = dots == std::string::npos ? r.allowed
                                                                    : entry_number(r.allowed.substr(dots + 2));
                return head + fill(text(TextId::file_field_entry, language), {entry_number(r.value), count});
            }
            return said(TextId::file_field_out_of_range, r.allowed);
        case RefusalReason::not_finite: return said(TextId::file_field_not_finite);
        case RefusalReason::unknown_member_kind: return said(TextId::file_field_member_kind);
        default: return file_error_message(error, language, version);
    }
}

}  // namespace

FileDialog set_file_dialog(FileDialog dialog) { return std::exchange(dialog_seam(), std::move(dialog)); }

std::string dropped_project(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return {};
    const QString path = urls.constFirst().toLocalFile();
    if (!path.endsWith(QStringLiteral(".") + QLatin1String(kFileExtension), Qt::CaseInsensitive)) return {};
    return path.toStdString();
}

FileCommands::FileCommands(MainWindow& window, SettingsStore& store)
    : QObject(&window), w_(window), store_(store), recent_(store) {
    setObjectName(QStringLiteral("file_commands"));
    last_folder = store_.get_text(kFoldersSection, kLastFolderKey);
    for (int i = 0; i < 5; ++i)
        items_[static_cast<std::size_t>(i)] = window.findChild<QAction*>(QStringLiteral("mnurecentfile_%1").arg(i));
}

Language FileCommands::language() const { return w_.state().language; }
std::string FileCommands::caption() const { return w_.project_caption(); }
std::string FileCommands::project_caption(const std::string& path) const { return w_.caption_prefix + "  :  " + path; }

std::string FileCommands::start_folder() const {
    std::error_code ec;
    const fs::path project = w_.state().file_title;  // "New File" / "Ny Fil" until opened or saved
    if (project.is_absolute() && fs::is_directory(project.parent_path(), ec)) return project.parent_path().string();
    if (!last_folder.empty() && fs::is_directory(last_folder, ec)) return last_folder;
    return documents_folder();
}

void FileCommands::remember_folder(const std::string& folder) {
    if (folder.empty() || folder == last_folder) return;
    last_folder = folder;
    store_.set_text(kFoldersSection, kLastFolderKey, folder);
}

std::string FileCommands::ask(FileDialogRequest request) {
    request.folder = start_folder();
    std::string chosen = dialog_seam() ? dialog_seam()(&w_, request) : qt_file_dialog(&w_, request);
    if (!chosen.empty()) chosen = fs::absolute(chosen).lexically_normal().string();
    return chosen;
}

void FileCommands::open() {
    previous_caption = caption();
    const std::string chosen = ask({.kind = FileDialogRequest::Kind::open, .title = "Open"});
    if (chosen.empty()) {
        show_message(&w_, text(TextId::open_cancelled, language()), MessageIcon::information,
                     text(TextId::open_cancelled_title, language()));
        return;
    }
    remember_folder(folder_of(chosen));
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
        show_message(&w_, text(TextId::file_already_open, language()), MessageIcon::none);
        return false;
    }
    auto read = read_project_file(path);
    if (!read.ok()) {
        report_read_error(*read.error);
        return false;
    }
    if (!may_discard_design()) return false;
    apply_file(path, read.record);
    remember_folder(folder_of(path));
    recent_.add_opened(path);
    build_recent_menu();
    return true;
}

// A drag over any part of the main window (its text boxes included) that carries files is ours:
// one project file may be dropped, anything else shows the no-drop cursor and changes nothing.
// Plain text dragged to a text box goes its usual way.
bool FileCommands::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &w_) return false;
    auto* drop = static_cast<QDropEvent*>(event);  // the enter and move events are drop events too
    if (drop->mimeData() == nullptr || !drop->mimeData()->hasUrls()) return false;
    const std::string path = dropped_project(*drop->mimeData());
    // Copy, never Move: a file manager deletes the source of a move the target accepted.
    if (path.empty() || !(drop->possibleActions() & Qt::CopyAction)) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // Opened after the drop has been answered: the questions and messages of opening must not
    // keep the file manager waiting for the end of its drag.
    if (type == QEvent::Drop)
        QMetaObject::invokeMethod(
            this, [this, path] { open_dropped(path); }, Qt::QueuedConnection);
    return true;
}

// As Open does with the file chosen in its dialog: unsaved changes are asked about, and a file
// that cannot be used is reported and changes nothing.
void FileCommands::open_dropped(const std::string& path) { open_path(path); }

// A recent file is read and checked first: one that is gone, cannot be read or is refused is
// named, may be taken off the list, and leaves the design, the file, the caption and the list's
// order as they were.
void FileCommands::open_recent(int place) {
    previous_caption = caption();
    if (place < 1 || place > 4) return;
    const QAction* item = items_[static_cast<std::size_t>(place)];
    if (!item) return;
    const std::string path = item->data().toString().toStdString();
    if (path.empty()) return;

    auto read = read_project_file(path);
    if (!read.ok()) {
        offer_removal(path, *read.error);
        return;
    }
    if (!may_discard_design()) return;
    if (path != w_.state().file_title) {
        const auto list = recent_.entries();
        // The item shows the stored entry unless another run of the program changed the list.
        if (place <= static_cast<int>(list.size()) && list[static_cast<std::size_t>(place - 1)] == path)
            recent_.move_to_head(place);
        else
            recent_.add_opened(path);
        build_recent_menu();
    }
    w_.controls().txtprosjekt->setFocus();
    apply_file(path, read.record);
}

void FileCommands::offer_removal(const std::string& path, const FileError& error) {
    const DesignState& s = w_.state();
    const Question q{window_file_error_message(error, s.language, s.file_version) + "\n\n" +
                         text(TextId::recent_remove_question, language()),
                     text(TextId::recent_remove_title, language()),
                     {text(TextId::answer_remove, language()), text(TextId::answer_keep, language())}};
    if (ask_question(&w_, q) != 0) return;
    recent_.remove(path);
    build_recent_menu();
}

bool FileCommands::may_discard_design() {
    if (!w_.has_unsaved_changes()) return true;
    const Question q{text(TextId::unsaved_question, language()),
                     kProgramTitle,
                     {text(TextId::answer_save, language()), text(TextId::answer_discard, language()),
                      text(TextId::answer_cancel, language())}};
    switch (ask_question(&w_, q)) {
        case 0: return save();
        case 1: return true;
        default: return false;
    }
}

void FileCommands::new_project() {
    if (!may_discard_design()) return;
    w_.new_project();
}

void FileCommands::apply_file(const std::string& path, const ProjectRecord& record) {
    DesignState& s = w_.state();
    take_record(s, record);
    s.file_title = path;
    w_.set_project_caption();
    w_.show_inputs();
    w_.recalculate();  // the file's language, every result; clears loading
    w_.mark_saved();
    w_.forget_history();
}

void FileCommands::report_read_error(const FileError& error) {
    const DesignState& s = w_.state();
    const std::string text = window_file_error_message(error, s.language, s.file_version);
    if (error.kind == FileErrorKind::refused && error.refusal && error.refusal->reason == RefusalReason::incompatible)
        show_message(&w_, text, MessageIcon::none, "");
    else
        show_message(&w_, text, MessageIcon::exclamation);
}

bool FileCommands::save() {
    previous_caption = caption();
    const std::string& title = w_.state().file_title;
    if (is_new_file_title(title)) return save_as();
    if (!write_to(title)) return false;
    w_.mark_saved();
    return true;
}

bool FileCommands::save_as() {
    previous_caption = caption();
    std::string chosen = ask({.kind = FileDialogRequest::Kind::save, .title = "Save As", .confirm_overwrite = true});
    if (chosen.empty()) {
        show_message(&w_, text(TextId::save_as_cancelled, language()), MessageIcon::information,
                     text(TextId::save_as_cancelled_title, language()));
        return false;
    }
    if (fs::path(chosen).filename() == kFilePattern) return false;
    if (!fs::path(chosen).has_extension()) chosen += std::string(".") + kFileExtension;
    // A project that could not be written keeps its old name, caption and list.
    if (!write_to(chosen)) return false;
    w_.state().file_title = chosen;
    w_.mark_saved();
    w_.set_project_caption();
    remember_folder(folder_of(chosen));
    recent_.add_saved(chosen);
    build_recent_menu();
    return true;
}

bool FileCommands::write_to(const std::string& path) {
    const DesignState& s = w_.state();
    const ProjectRecord record = w_.current_record();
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
    if (items_[0]) items_[0]->setVisible(!list.empty());
    for (std::size_t i = 0; i + 1 < items_.size(); ++i) {
        QAction* item = items_[i + 1];
        if (!item) continue;
        const bool shown = i < list.size();
        // An entry taken off the list leaves no item behind.
        item->setText(shown ? menu_text(recent_file_caption(static_cast<int>(i) + 1, list[i])) : QString());
        item->setData(shown ? QString::fromStdString(list[i]) : QString());
        item->setVisible(shown);
    }
}

FileCommands* install_file_commands(MainWindow& window, SettingsStore& store) {
    auto* commands = new FileCommands(window, store);
    const auto wire = [&window](const QString& name, auto handler) {
        if (QAction* a = window.findChild<QAction*>(name)) QObject::connect(a, &QAction::triggered, &window, handler);
    };
    wire(QStringLiteral("mnunew"), [commands] { commands->new_project(); });
    wire(QStringLiteral("mnuFileItem_1"), [commands] { commands->open(); });
    wire(QStringLiteral("mnuFileItem_2"), [commands] { commands->save(); });
    wire(QStringLiteral("mnuFileItem_3"), [commands] { commands->save_as(); });
    for (int place = 1; place <= 4; ++place)
        wire(QStringLiteral("mnurecentfile_%1").arg(place), [commands, place] { commands->open_recent(place); });
    commands->build_recent_menu();
    // Drags are delivered to the innermost widget that accepts drops; the window's own acceptance
    // catches every place without one, the application-wide filter the text boxes that take text.
    window.setAcceptDrops(true);
    if (qApp != nullptr) qApp->installEventFilter(commands);
    return commands;
}

std::string file_dialog_folder(const QWidget* window) {
    const auto* commands = window ? window->findChild<FileCommands*>(QStringLiteral("file_commands"),
                                                                     Qt::FindDirectChildrenOnly)
                                  : nullptr;
    return commands ? commands->start_folder() : documents_folder();
}

bool open_file_at_start(MainWindow& window, const std::string& path) {
    auto* commands = window.findChild<FileCommands*>(QStringLiteral("file_commands"), Qt::FindDirectChildrenOnly);
    return commands && commands->open_path(path);
}

}  // namespace lodrex
