// The File menu's commands: Open, Save, Save as and the recent files. They ask through the file
// dialogs, read and write project files (files/), put the design and every control of the window
// in step with an opened file, keep the window caption, and keep the recent-files list in the
// user's settings.
#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <string>

#include "files/project_file.h"
#include "files/recent_files.h"

class QAction;
class QMimeData;
class QWidget;

namespace lodrex {

class MainWindow;

inline constexpr const char* kFilePattern = "*.lodrex";
inline constexpr const char* kFileExtension = "lodrex";
// Where the settings keep the folder the file dialogs used last.
inline constexpr const char* kFoldersSection = "Folders";
inline constexpr const char* kLastFolderKey = "LastFolder";

// What a file dialog is asked to do. Both dialogs offer the one filter kFilePattern, start with
// that pattern as the file name and add the extension to a name typed without one.
struct FileDialogRequest {
    enum class Kind { open, save };
    Kind kind = Kind::open;
    std::string title{};  // "Open" or "Save As", the same in both languages
    std::string folder{};  // where the dialog starts (FileCommands::start_folder); empty: the home folder
    std::string filter = kFilePattern;
    std::string initial_name = kFilePattern;
    std::string default_suffix = kFileExtension;
    bool confirm_overwrite = false;  // ask before replacing an existing file
};

// Shows a file dialog and returns the chosen full path, or empty text when it was cancelled.
using FileDialog = std::function<std::string(QWidget* parent, const FileDialogRequest& request)>;
// Test seam: while a dialog function is set it answers every file dialog. Returns the previous one;
// an empty function brings back Qt's dialogs.
FileDialog set_file_dialog(FileDialog dialog);

class FileCommands : public QObject {
    Q_OBJECT
  public:
    // Owned by the window (its QObject child). The store must outlive it. The folder used last
    // is read from the store.
    FileCommands(MainWindow& window, SettingsStore& store);

    // A new, unnamed project (after asking about unsaved changes).
    void new_project();
    void open();
    // True when the project was written.
    bool save();
    bool save_as();
    // The click on recent-file item `place` (1 to 4).
    void open_recent(int place);
    // Opens the file as if it had been chosen in the open dialog (a file named at start-up).
    bool open_path(const std::string& path);

    // May the design on screen give way to another (close, New, Open, a recent file)? Without
    // unsaved changes, yes. Otherwise the engineer is asked Save / Discard / Cancel in the window's
    // language: Save answers whether the project was written, Discard yes, Cancel no.
    bool may_discard_design();
    // Shows the stored list in the recent-file items: "1. path" and so on, newest first.
    void build_recent_menu();

    // Where the Open and Save dialogs start: the folder of the open project, else the folder
    // used last, else the user's Documents folder (the home folder when there is none). A folder
    // that no longer exists is passed over.
    std::string start_folder() const;

    // The window caption as it was when the last file command started.
    std::string previous_caption;
    // The folder of the file chosen, opened or saved last (kept in the settings); empty before.
    std::string last_folder;

  protected:
    // Dropping files on the main window (see accepts_drop).
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void remember_folder(const std::string& folder);
    void open_dropped(const std::string& path);
    std::string ask(FileDialogRequest request);
    bool open_chosen(const std::string& path);
    void offer_removal(const std::string& path, const FileError& error);
    void apply_file(const std::string& path, const ProjectRecord& record);
    bool write_to(const std::string& path);
    void report_read_error(const FileError& error);
    std::string caption() const;
    std::string project_caption(const std::string& path) const;
    Language language() const;

    MainWindow& w_;
    SettingsStore& store_;
    RecentFiles recent_;
    std::array<QAction*, 5> items_{};  // mnurecentfile_0 (separator) .. mnurecentfile_4
};

// Where a file dialog of the window starts: FileCommands::start_folder of its file commands, or the
// Documents folder (the home folder when there is none) for a window without them.
std::string file_dialog_folder(const QWidget* window);

// The project a drag brings to the window: the local path when the drag carries exactly one file
// and its name ends in ".lodrex" (in any letter case); empty otherwise. Several files are
// refused rather than guessed at: the window holds one design, and which of them is "first"
// depends on the file manager.
std::string dropped_project(const QMimeData& data);

// Finds the File menu's items by objectName, replaces their placeholder handlers with the file
// commands, shows the stored recent files, and lets a project file dropped on the window open as
// Open opens it. Returns the commands, owned by the window.
FileCommands* install_file_commands(MainWindow& window, SettingsStore& store);

// Opens a project file named on the command line in a window whose file commands are installed.
// A missing file is reported like one chosen in the open dialog. True when the file was opened.
bool open_file_at_start(MainWindow& window, const std::string& path);

}  // namespace lodrex
