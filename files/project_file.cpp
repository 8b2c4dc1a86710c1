#include "files/project_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "files/record_state.h"
#include "texts/texts.h"

namespace lodrex {
namespace {

std::string system_words(int err) { return std::generic_category().message(err); }

FileError io_error(FileErrorKind kind, const std::filesystem::path& path, int err) {
    return FileError{kind, path.string(), system_words(err), std::nullopt};
}

// Closes the descriptor when it goes out of scope (unless released).
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

constexpr const char* kTemporaryPrefix = ".~lodrex-";

// FNV-1a of the target's file name: ties a temporary to the file it was meant to replace.
std::string name_hash(const std::filesystem::path& target) {
    std::uint64_t h = 14695981039346656037ull;
    const std::string name = target.filename().native();
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

std::filesystem::path folder_of(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// A new file beside the target, created exclusively (never an existing file).
// `mode` before the umask: a new project gets the user's usual rights; a replacement starts
// private and takes the old file's rights once its owner is set.
std::optional<std::string> create_temporary(const std::filesystem::path& target, mode_t mode, Fd& out) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = (folder_of(target) / save_temporary_name(target, ::getpid(), ++counter)).native();
        out.fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (out.fd >= 0) return name;
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

// The file a save of `path` replaces: the end of its chain of symbolic links (a link to a file
// that does not exist yet ends at the name it points to).
std::optional<std::filesystem::path> save_target(const std::filesystem::path& path, int& err) {
    std::filesystem::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(p.c_str(), buf.data(), buf.size());
        if (n < 0 || static_cast<std::size_t>(n) >= buf.size()) {
            err = n < 0 ? errno : ENAMETOOLONG;
            return std::nullopt;
        }
        const std::filesystem::path to(std::string(buf.data(), static_cast<std::size_t>(n)));
        p = to.is_absolute() ? to : folder_of(p) / to;
    }
    err = ELOOP;
    return std::nullopt;
}

// After the rename: the new directory entry reaches the disk too, so a power cut after Save
// keeps the new file.
void sync_folder(const std::filesystem::path& target) {
    const std::string folder = folder_of(target).native();
    Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0 || ::fsync(dir.fd) != 0) return;  // the file itself is already on disk
    if (after_folder_synced) after_folder_synced(folder);
}

bool pwrite_all(int fd, const std::uint8_t* data, std::size_t size) {
    off_t at = 0;
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// In a folder the user may not write no temporary can be made; a file the user may write is
// then rewritten where it is. Its old contents are read first and stay in hand: should writing
// or flushing the new ones fail, they are written back, so the file is never left half new.
std::optional<FileError> write_in_place(const std::filesystem::path& target, const std::filesystem::path& shown,
                                        const std::vector<std::uint8_t>& bytes) {
    Fd file{::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) return io_error(FileErrorKind::write_failed, shown, errno);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return io_error(FileErrorKind::write_failed, shown, errno);
    if (!S_ISREG(st.st_mode)) return io_error(FileErrorKind::write_failed, shown, EINVAL);
    std::vector<std::uint8_t> old(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < old.size()) {
        const ssize_t n = ::pread(file.fd, old.data() + got, old.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return io_error(FileErrorKind::write_failed, shown, errno);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    old.resize(got);
    if (pwrite_all(file.fd, bytes.data(), bytes.size()) &&
        ::ftruncate(file.fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(file.fd) == 0)
        return std::nullopt;
    const int err = errno;
    if (pwrite_all(file.fd, old.data(), old.size())) {
        (void)::ftruncate(file.fd, static_cast<off_t>(old.size()));
        (void)::fsync(file.fd);
    }
    return io_error(FileErrorKind::write_failed, shown, err);
}

bool no_right(int err) { return err == EACCES || err == EPERM; }

// What a path that is not a regular file can be; the error keeps the English words, and a
// message in another language finds them here again.
constexpr TextId kFileKinds[] = {TextId::file_kind_folder,           TextId::file_kind_named_pipe,
                                 TextId::file_kind_character_device, TextId::file_kind_block_device,
                                 TextId::file_kind_socket,           TextId::file_kind_other};

std::string file_kind_words(mode_t mode) {
    const TextId kind = S_ISDIR(mode)    ? TextId::file_kind_folder
                        : S_ISFIFO(mode) ? TextId::file_kind_named_pipe
                        : S_ISCHR(mode)  ? TextId::file_kind_character_device
                        : S_ISBLK(mode)  ? TextId::file_kind_block_device
                        : S_ISSOCK(mode) ? TextId::file_kind_socket
                                         : TextId::file_kind_other;
    return text(kind, Language::eng);
}

std::string kind_words(const std::string& english, Language language) {
    for (TextId kind : kFileKinds)
        if (english == text(kind, Language::eng)) return text(kind, language);
    return text(TextId::file_kind_other, language);
}

}  // namespace

ReadProjectResult read_project_file(const std::filesystem::path& path) {
    ReadProjectResult result;
    // Only a regular file is a project: a pipe or a device could block the reader for ever (or
    // change state on opening), so it is refused before it is opened. The open itself does not
    // wait either, and the check is repeated on what was opened.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        result.error = io_error(errno == ENOENT ? FileErrorKind::not_found : FileErrorKind::unreadable, path, errno);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = FileError{FileErrorKind::not_regular, path.string(), file_kind_words(st.st_mode), std::nullopt};
        return result;
    }
    Fd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        result.error = io_error(errno == ENOENT ? FileErrorKind::not_found : FileErrorKind::unreadable, path, errno);
        return result;
    }
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.error = FileError{FileErrorKind::not_regular, path.string(), file_kind_words(st.st_mode), std::nullopt};
        return result;
    }
    // Only the record counts; anything after it is ignored.
    std::vector<std::uint8_t> bytes(kProjectRecordSize);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = io_error(FileErrorKind::unreadable, path, errno);
            return result;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    auto decoded = decode_project_record(bytes);
    if (!decoded.ok()) {
        result.error = FileError{FileErrorKind::refused, path.string(), "", decoded.refusal};
        return result;
    }
    result.record = std::move(decoded.record);
    return result;
}

std::optional<FileError> open_project_file(const std::filesystem::path& path, DesignInputs& s) {
    auto read = read_project_file(path);
    if (!read.ok()) return read.error;
    apply_project_record(s, read.record);
    return std::nullopt;
}

std::string save_temporary_name(const std::filesystem::path& target, long pid, unsigned counter) {
    return kTemporaryPrefix + name_hash(target) + "-" + std::to_string(pid) + "-" + std::to_string(counter);
}

int remove_stale_temporaries(const std::filesystem::path& target) {
    const std::filesystem::path folder = folder_of(target);
    const std::string own = kTemporaryPrefix + name_hash(target) + "-";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, own.size(), own) != 0) continue;
        // The rest is PID-COUNTER, digits only; anything else is not one of ours.
        const std::string rest = name.substr(own.size());
        const auto dash = rest.find('-');
        if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size() ||
            rest.find_first_not_of("0123456789-") != std::string::npos || rest.find('-', dash + 1) != std::string::npos)
            continue;
        const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
        // A save still running (this process, or another that is alive) keeps its temporary.
        if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        const std::filesystem::path stale = folder / name;
        struct stat st {};
        if (::lstat(stale.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (::unlink(stale.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

std::optional<FileError> write_project_file(const std::filesystem::path& path, const ProjectRecord& record) {
    const auto bytes = encode_project_record(record);
    int err = 0;
    const auto target = save_target(path, err);
    if (!target) return io_error(FileErrorKind::write_failed, path, err);

    struct stat old {};
    const bool exists = ::stat(target->c_str(), &old) == 0;
    const bool regular = exists && S_ISREG(old.st_mode);
    if (exists && S_ISDIR(old.st_mode)) return io_error(FileErrorKind::write_failed, path, EISDIR);
    // A file the user may not write is not replaced behind their back, even where the folder
    // would allow it.
    if (regular && ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        return FileError{FileErrorKind::read_only, path.string(), system_words(EACCES), std::nullopt};

    remove_stale_temporaries(*target);
    Fd temp;
    const auto temp_name = create_temporary(*target, regular ? 0600 : 0666, temp);
    if (!temp_name) {
        err = errno;
        if (regular && no_right(err)) return write_in_place(*target, path, bytes);
        return io_error(FileErrorKind::write_failed, path, err);
    }

    // The temporary goes; whatever was at the path stays as it was.
    const auto fail = [&](int e) {
        ::unlink(temp_name->c_str());
        return io_error(FileErrorKind::write_failed, path, e);
    };
    // A replaced file keeps its owner and group where the user may set them (the owner only
    // for root, the group among the user's own), then its permissions (after the owner, which
    // may clear set-id bits).
    if (regular) {
        if (::fchown(temp.fd, old.st_uid, old.st_gid) != 0) (void)::fchown(temp.fd, static_cast<uid_t>(-1), old.st_gid);
        ::fchmod(temp.fd, old.st_mode & 07777);
    }
    if (!write_all(temp.fd, bytes.data(), bytes.size()) || ::fsync(temp.fd) != 0) {
        const int e = errno;
        ::close(temp.release());
        return fail(e);
    }
    if (::close(temp.release()) != 0) return fail(errno);
    if (::rename(temp_name->c_str(), target->c_str()) != 0) {
        const int e = errno;
        // A sticky folder (e.g. /tmp) lets a user create files but not replace another's.
        if (regular && no_right(e)) {
            ::unlink(temp_name->c_str());
            return write_in_place(*target, path, bytes);
        }
        return fail(e);
    }
    sync_folder(*target);
    return std::nullopt;
}

std::string file_error_message(const FileError& e, Language language, const std::string& version) {
    const auto said = [&](TextId id, std::string_view second = {}) {
        return fill(text(id, language), {e.path, second});
    };
    switch (e.kind) {
        case FileErrorKind::not_found: return said(TextId::file_not_found);
        case FileErrorKind::unreadable: return said(TextId::file_unreadable, e.reason);
        case FileErrorKind::refused: return e.refusal ? refusal_message(*e.refusal, language, version) : std::string{};
        case FileErrorKind::read_only: return said(TextId::file_read_only);
        case FileErrorKind::not_regular: return said(TextId::file_not_regular, kind_words(e.reason, language));
        case FileErrorKind::write_failed: return said(TextId::file_write_failed, e.reason);
    }
    return {};
}

}  // namespace lodrex
