// Reading a project file into a checked record, and writing a record so that a failed save
// never damages the file that was there (temporary file beside it, flushed, renamed over it).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "files/project_record.h"
#include "model/design_state.h"

namespace lodrex {

enum class FileErrorKind {
    not_found,     // no file at the path
    unreadable,    // the file exists but could not be read
    refused,       // read, but the record cannot be used (see refusal)
    write_failed,  // saving failed; the file at the path is as it was
};

struct FileError {
    FileErrorKind kind;
    std::string path;
    std::string reason;                    // the system's words, for unreadable and write_failed
    std::optional<RecordRefusal> refusal;  // for refused
};

// The message for the engineer, in English when language is "Eng", otherwise in Norwegian.
// `version` is the version text the program holds (used by the incompatible-file message).
std::string file_error_message(const FileError& error, const std::string& language, const std::string& version);

struct ReadProjectResult {
    ProjectRecord record;            // meaningful only when error is empty
    std::optional<FileError> error;
    bool ok() const { return !error; }
};

// Reads and checks the record; nothing is applied anywhere.
ReadProjectResult read_project_file(const std::filesystem::path& path);

// Opening: reads and checks the file, and only when it can be used applies it to the state
// (apply_project_record). On an error the state is exactly as it was. The caller recalculates.
std::optional<FileError> open_project_file(const std::filesystem::path& path, DesignState& s);

// Writes the record (exactly kProjectRecordSize bytes) in place of whatever is at the path.
// Returns the error when it failed; the old file is then untouched and no temporary is left.
std::optional<FileError> write_project_file(const std::filesystem::path& path, const ProjectRecord& record);

}  // namespace lodrex
