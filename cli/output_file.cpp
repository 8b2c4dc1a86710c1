/*
 * Replaces a file by writing the new bytes to a fresh temporary file in the target's folder,
 * syncing them to disk and renaming the temporary over the target. A reader therefore sees either
 * the old file or the whole new one. Any failure after the temporary exists removes it again and
 * returns a message. same_file compares device and inode numbers.
 */
#include "cli/output_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace lodrex {
namespace {

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        // An interrupted write is retried; a write of zero bytes counts as failure so the loop
        // cannot spin forever.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string failure(const std::filesystem::path& path, int err) {
    return "could not write " + path.string() + " (" + std::strerror(err) + "); the file that was there is unchanged";
}

}  // namespace

bool same_file(const std::filesystem::path& output, const std::filesystem::path& input) {
    struct stat a {
    }, b{};
    // stat follows links, so a link to the input matches; an output that does not exist gives
    // false.
    return ::stat(output.c_str(), &a) == 0 && ::stat(input.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

std::optional<std::string> write_output_file(const std::filesystem::path& given, std::string_view bytes) {
    std::filesystem::path path = given;
    struct stat link {};
    // Only a link is resolved: renaming onto the link itself would replace the link with a plain
    // file. weakly_canonical also works when the link's target does not exist yet.
    if (::lstat(given.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code ec;
        path = std::filesystem::weakly_canonical(given, ec);
        if (ec) return failure(given, ec.value());
    }
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return failure(given, EISDIR);

    // The temporary file lives in the same folder so that the rename stays within one file system.
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::filesystem::path temp;
    int fd = -1;
    // O_EXCL skips a leftover file of the same name instead of reusing it; after 100 taken names
    // the write gives up with EEXIST.
    for (unsigned n = 0; fd < 0 && n < 100; ++n) {
        temp = folder / (".~lodrex-" + std::to_string(::getpid()) + "-" + std::to_string(n));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return failure(given, errno);
    }
    if (fd < 0) return failure(given, EEXIST);
    const auto fail = [&](int err) {
        ::unlink(temp.c_str());
        return failure(given, err);
    };
    // A new file gets 0666 less the umask; when a regular file is replaced, its permission bits
    // are copied instead.
    if (exists && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
    if (!write_all(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
        // errno is saved first because close may overwrite it.
        const int err = errno;
        ::close(fd);
        return fail(err);
    }
    if (::close(fd) != 0) return fail(errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
    // Syncing the folder makes the rename itself durable; a failure here is ignored because the
    // file is already in place.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

}  // namespace lodrex
