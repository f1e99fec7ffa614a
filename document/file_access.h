#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace chromavo {

// Writes the whole file or nothing: the bytes go to a temporary file in the same folder, which replaces the
// old file only once every byte was written and flushed. False on any failure; the old file is then as it
// was.
bool SaveFileAtomically(const QString& path, std::string_view bytes);

// Whether the file could be written now: a temporary file can be made beside it. Nothing is changed.
bool CanWriteFile(const QString& path);

// The whole file, or nothing when it cannot be opened or read (a missing file, a folder, no permission).
std::optional<std::string> LoadFile(const QString& path);

}  // namespace chromavo
