#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading and writing files safely, without any toolkit: paths are the file system's own bytes.

namespace chromavo {

// The most any reader takes from one file. A full colour set of 100 pages is about 75 KiB.
inline constexpr std::size_t kMaxReadBytes = std::size_t{4} << 20;

// Why a file could not be read.
enum class ReadError {
    None,
    Missing,     // no such file
    NotRegular,  // a folder, a device, a pipe or a socket
    TooLarge,    // more than the bound
    Unreadable,  // no permission, or an error while reading
};

struct FileRead {
    std::string bytes;
    ReadError error = ReadError::None;

    bool ok() const { return error == ReadError::None; }
};

// The whole file, at most `limit` bytes of it. Only a regular file is read, and opening never waits: a pipe
// without a writer or a device is refused at once.
FileRead readFileBounded(const std::string& path, std::size_t limit = kMaxReadBytes);

// Why a file could not be saved.
enum class SaveError {
    None,
    NotReplaceable,  // the path names a folder, a device, a pipe or a socket
    UnsafeLink,      // a symbolic link that the kernel's protected-symlinks rule would not follow
    CannotCreate,    // no temporary file could be made beside the file
    WriteFailed,     // a short write, a full disk, a file-size limit
    CannotReplace,   // the new file could not take the old one's place
};

// Whether every symbolic link on the way from `path` to the file it names may be followed: not a link in a
// world-writable sticky folder (such as /tmp) that belongs neither to this user nor to the folder's owner.
// The program applies the rule itself because an atomic save resolves links itself, where the kernel's
// rule would have refused a plain open.
bool linkMayBeFollowed(const std::string& path);

// The file `path` names once its symbolic links are followed (at most 40 of them); `path` itself when it
// is no link. A missing target is named as the last link says.
std::string resolveLinks(const std::string& path);

// Writes the whole file or nothing: the bytes go to an unnamed temporary file beside the target, which
// takes the target's place by a rename once every byte was written and synced. An existing file keeps its
// owner, group and mode where the process may set them (a hard link to it is split), and the folder is
// synced after the rename, so that the new file survives a power loss.
SaveError saveFileAtomically(const std::string& path, std::string_view bytes);

// Makes a file opened for writing (`fd`) look like the file it replaces: the same owner, group and mode,
// where the process may set them. Nothing happens when there is no file at `path`.
void keepOwnership(int fd, const std::string& path);

// Syncs the folder that holds `path`, so that a rename in it is on disk.
bool syncFolderOf(const std::string& path);

// What tells that a file was changed by someone else: its device and inode, size and modification time.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file `path` names (links followed); nothing when there is no such file.
std::optional<FileStamp> fileStamp(const std::string& path);

}  // namespace chromavo
