#include "document/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace chromavo {

namespace {

// Links are followed at most this often, as the kernel does.
constexpr int kMaxLinks = 40;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path a symbolic link points to, relative to the link's folder when it is relative; nothing when
// `path` is no link.
std::optional<std::string> nextHop(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return std::nullopt;
    std::string target(4096, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
        return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    if (target.front() == '/')
        return target;
    return folderOf(path) + "/" + target;
}

// The protected-symlinks rule for one link: it may be followed outside a world-writable sticky folder, or
// when it belongs to this user or to the folder's owner.
bool mayFollow(const std::string& link) {
    struct stat info {};
    struct stat folder {};
    if (::lstat(link.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return true;
    if (::stat(folderOf(link).c_str(), &folder) != 0)
        return true;
    const bool stickyAndOpen = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !stickyAndOpen || info.st_uid == ::geteuid() || info.st_uid == folder.st_uid;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void keepOwnershipOf(int fd, const struct stat& old) {
    // Only root may give a file away; for anyone else the new file stays theirs, as a fresh file would be,
    // and only the mode is copied.
    [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
    ::fchmod(fd, old.st_mode & 07777);
}

std::string randomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
    return text;
}

// A temporary file in `folder` that is not yet visible by name; its descriptor and, when the file system
// cannot make unnamed files, the name it already has.
struct TemporaryFile {
    int fd = -1;
    std::string name;
};

TemporaryFile makeTemporary(const std::string& folder, const std::string& target) {
    TemporaryFile file;
    file.fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (file.fd >= 0)
        return file;
    std::string pattern = folder + "/." + nameOf(target) + ".XXXXXX";
    file.fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (file.fd < 0)
        return file;
    file.name = pattern;
    // mkostemp makes the file private; a new file gets the mode any new file of the user gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(file.fd, 0666 & ~mask);
    return file;
}

// Gives an unnamed temporary file a name beside the target, so that a rename can put it in place.
bool nameTemporary(TemporaryFile& file, const std::string& folder, const std::string& target) {
    if (!file.name.empty())
        return true;
    const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string name = folder + "/." + nameOf(target) + "." + randomSuffix();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            file.name = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

SaveError discard(TemporaryFile& file, SaveError error) {
    if (file.fd >= 0)
        ::close(file.fd);
    if (!file.name.empty())
        ::unlink(file.name.c_str());
    return error;
}

}  // namespace

FileRead readFileBounded(const std::string& path, std::size_t limit) {
    FileRead result;
    struct stat info {};
    // A device or a pipe is refused before it is opened, so that opening it cannot change anything.
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        result.error = (path.empty() || errno == ENOENT || errno == ENOTDIR) ? ReadError::Missing
                                                                             : ReadError::Unreadable;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = ReadError::NotRegular;
        return result;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno == ENOENT ? ReadError::Missing : ReadError::Unreadable;
        return result;
    }
    // The file may have been replaced between the two looks.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.error = ReadError::NotRegular;
        return result;
    }
    if (info.st_size > 0 && static_cast<std::uint64_t>(info.st_size) > limit) {
        ::close(fd);
        result.error = ReadError::TooLarge;
        return result;
    }
    result.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t total = 0;
    for (;;) {
        if (total == result.bytes.size()) {
            if (total > limit)
                break;
            result.bytes.resize(std::min(limit + 1, total * 2 + 4096));
        }
        const ssize_t got = ::read(fd, result.bytes.data() + total, result.bytes.size() - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            result.bytes.clear();
            result.error = ReadError::Unreadable;
            return result;
        }
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (total > limit) {
        result.bytes.clear();
        result.error = ReadError::TooLarge;
        return result;
    }
    result.bytes.resize(total);
    return result;
}

bool linkMayBeFollowed(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        if (!mayFollow(current))
            return false;
        const std::optional<std::string> next = nextHop(current);
        if (!next)
            return true;
        current = *next;
    }
    return false;
}

std::string resolveLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        const std::optional<std::string> next = nextHop(current);
        if (!next)
            break;
        current = *next;
    }
    return current;
}

void keepOwnership(int fd, const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        keepOwnershipOf(fd, old);
}

bool syncFolderOf(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

SaveError saveFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return SaveError::CannotCreate;
    if (!linkMayBeFollowed(path))
        return SaveError::UnsafeLink;
    const std::string target = resolveLinks(path);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        return SaveError::NotReplaceable;

    const std::string folder = folderOf(target);
    TemporaryFile file = makeTemporary(folder, target);
    if (file.fd < 0)
        return SaveError::CannotCreate;
    if (!writeAll(file.fd, bytes) || ::fsync(file.fd) != 0)
        return discard(file, SaveError::WriteFailed);
    if (existed)
        keepOwnershipOf(file.fd, old);
    if (!nameTemporary(file, folder, target))
        return discard(file, SaveError::CannotCreate);
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0)
        return discard(file, SaveError::WriteFailed);
    if (::rename(file.name.c_str(), target.c_str()) != 0)
        return discard(file, SaveError::CannotReplace);
    syncFolderOf(target);
    return SaveError::None;
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return stamp;
}

}  // namespace chromavo
