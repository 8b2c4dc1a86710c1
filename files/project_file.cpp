#include "files/project_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "files/record_state.h"
#include <vector>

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

// A new file beside the target, created exclusively (never an existing file).
std::optional<std::string> create_temporary(const std::filesystem::path& target, Fd& out) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target.string() + ".~" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        out.fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (out.fd >= 0) return name;
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

}  // namespace

ReadProjectResult read_project_file(const std::filesystem::path& path) {
    ReadProjectResult result;
    Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        result.error = io_error(errno == ENOENT ? FileErrorKind::not_found : FileErrorKind::unreadable, path, errno);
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

std::optional<FileError> open_project_file(const std::filesystem::path& path, DesignState& s) {
    auto read = read_project_file(path);
    if (!read.ok()) return read.error;
    apply_project_record(s, read.record);
    return std::nullopt;
}

std::optional<FileError> write_project_file(const std::filesystem::path& path, const ProjectRecord& record) {
    const auto bytes = encode_project_record(record);
    Fd temp;
    const auto temp_name = create_temporary(path, temp);
    if (!temp_name) return io_error(FileErrorKind::write_failed, path, errno);

    // The temporary goes; whatever was at the path stays as it was.
    const auto fail = [&](int err) {
        ::unlink(temp_name->c_str());
        return io_error(FileErrorKind::write_failed, path, err);
    };
    // A replaced file keeps its permissions.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(temp.fd, old.st_mode & 07777);
    if (!write_all(temp.fd, bytes.data(), bytes.size()) || ::fsync(temp.fd) != 0) {
        const int err = errno;
        ::close(temp.release());
        return fail(err);
    }
    if (::close(temp.release()) != 0) return fail(errno);
    if (::rename(temp_name->c_str(), path.c_str()) != 0) return fail(errno);
    return std::nullopt;
}

std::string file_error_message(const FileError& e, const std::string& language, const std::string& version) {
    const bool eng = language == "Eng";
    switch (e.kind) {
        case FileErrorKind::not_found:
            return eng ? "Cannot find file : -" + e.path : "Følgende fil finnes ikke : -" + e.path;
        case FileErrorKind::unreadable:
            return eng ? "Cannot read file : -" + e.path + " (" + e.reason + ")"
                       : "Kan ikke lese filen : -" + e.path + " (" + e.reason + ")";
        case FileErrorKind::refused:
            return e.refusal ? refusal_message(*e.refusal, language, version) : std::string{};
        case FileErrorKind::write_failed:
            return eng ? "Could not save the project to " + e.path + " (" + e.reason +
                             "); the file that was there is unchanged."
                       : "Kunne ikke lagre prosjektet til " + e.path + " (" + e.reason +
                             "); filen som lå der, er uendret.";
    }
    return {};
}

}  // namespace lodrex
