#pragma once

#include <QString>
#include <string_view>

#include "document/file_io.h"

namespace chromavo {

// Writes the whole file or nothing: the bytes go to a temporary file in the same folder, which replaces the
// old file only once every byte was written and flushed. The old file's owner, group and mode stay, a link
// the kernel would not follow is refused, and the folder is synced after the rename. False on any failure;
// the old file is then as it was.
bool saveFile(const QString& path, std::string_view bytes);

// Whether the file could be written now: a temporary file can be made beside it. Nothing is changed.
bool canWriteFile(const QString& path);

// The whole file, when it is a regular file of at most kMaxReadBytes; else why not.
FileRead loadFile(const QString& path);

// The stamp of the file at `path`, to tell later whether someone else changed it.
std::optional<FileStamp> stampOf(const QString& path);

}  // namespace chromavo
