// Reading a project file into a checked record, and writing a record so that a failed save
// never damages the file that was there (temporary file beside it, flushed, renamed over it,
// folder flushed). A save through a symbolic link writes the file the link points to and keeps
// the link; a file the user may not write is refused; in a folder the user may not write, a
// writable file is rewritten in place with its old contents kept until the new are on disk.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "files/project_record.h"
#include "model/design_state.h"

namespace lodrex {

enum class FileErrorKind {
    not_found,  // no file at the path
    unreadable,  // the file exists but could not be read
    refused,  // read, but the record cannot be used (see refusal)
    write_failed,  // saving failed; the file at the path is as it was
    read_only,  // saving refused: the user may not write the file; it is as it was
    not_regular,  // not a file of bytes (folder, pipe, device, socket); reason names what it is
};

struct FileError {
    FileErrorKind kind;
    std::string path;
    std::string reason;  // the system's words, for unreadable and write_failed
    std::optional<RecordRefusal> refusal;  // for refused
};

// The message for the engineer, in the language of the design.
// `version` is the version text the program holds (used by the incompatible-file message).
std::string file_error_message(const FileError& error, Language language, const std::string& version);

struct ReadProjectResult {
    ProjectRecord record;  // meaningful only when error is empty
    std::optional<FileError> error;
    bool ok() const { return !error; }
};

// Reads and checks the record; nothing is applied anywhere.
ReadProjectResult read_project_file(const std::filesystem::path& path);

// Opening: reads and checks the file, and only when it can be used applies it to the state
// (apply_project_record). On an error the state is exactly as it was. The caller recalculates.
std::optional<FileError> open_project_file(const std::filesystem::path& path, DesignInputs& s);

// Writes the record (exactly kProjectRecordSize bytes) in place of whatever is at the path.
// Returns the error when it failed; the old file is then untouched and no temporary is left.
// A symbolic link (or a chain of them) is followed: the file it ends at is replaced, the link
// stays. The replaced file keeps its mode and, where the user may set them, owner and group.
std::optional<FileError> write_project_file(const std::filesystem::path& path, const ProjectRecord& record);

// The temporary a save of `target` writes beside it before renaming it over the target: a
// hidden name of fixed length (it fits whatever the length of the target's name) that carries
// a hash of the target's name and the saving process's id, e.g. ".~lodrex-3f2a...-4711-1".
std::string save_temporary_name(const std::filesystem::path& target, long pid, unsigned counter);

// Removes temporaries that earlier saves of `target` left behind when they were killed: only
// names of the form above for this very target, whose process is gone, that are regular files
// of this user. Every save calls it first. Returns how many were removed.
int remove_stale_temporaries(const std::filesystem::path& target);

// Called with the folder each time a save has flushed it after the rename (the save sequence is
// observable by tests; null in the program).
inline void (*after_folder_synced)(const std::string& folder) = nullptr;

}  // namespace lodrex
