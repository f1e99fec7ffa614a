/*
 * Shared input and output helpers for the command line. Failures and usage errors print a prefixed
 * line on stderr and hand back the exit status the caller returns. Reads go through a bounded file
 * read, and writes go to stdout or to a file saved atomically. The loaders print their own reason
 * and answer nothing, so a caller only has to turn an empty answer into kExitBadInput.
 */
#include "cli/cli_io.h"

#include <QFileInfo>
#include <QString>
#include <charconv>
#include <cstdio>

#include "ui/file_access.h"

namespace chromavo::cli {

namespace {

// fwrite with an explicit length writes texts that hold NUL bytes, or have no terminator, whole.
void PrintLine(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
}

}  // namespace

int Fail(std::string_view what, std::string_view reason) {
    PrintLine(stderr, "chromavo-cli: " + std::string(what) + ": " + std::string(reason));
    return kExitBadInput;
}

int UsageError(std::string_view reason, std::string_view usage) {
    PrintLine(stderr, "chromavo-cli: " + std::string(reason));
    PrintLine(stderr, "usage: " + std::string(usage));
    return kExitUsage;
}

std::optional<std::string> ReadInputFile(const std::string& path) {
    FileRead file = readFileBounded(path);
    // Each failure of the bounded read has one message; every case but None falls through to the
    // empty answer below.
    switch (file.error) {
        case ReadError::None:
            return std::move(file.bytes);
        case ReadError::Missing:
            Fail(path, "no such file");
            break;
        case ReadError::NotRegular:
            Fail(path, "not a regular file");
            break;
        case ReadError::TooLarge:
            Fail(path, "larger than 4 MiB, so not a colour set or palette");
            break;
        case ReadError::Unreadable:
            Fail(path, "cannot be read");
            break;
    }
    return std::nullopt;
}

std::optional<ColorSetReadResult> LoadColorSetFile(const std::string& path) {
    const std::optional<std::string> bytes = ReadInputFile(path);
    if (!bytes)
        return std::nullopt;
    ColorSetReadResult read = ReadColorSetBytes(*bytes);
    if (!read.isColorSet) {
        // The reader's last note says why.
        constexpr std::string_view kNotASet = "not a colour set";
        std::string reason(kNotASet);
        // Only the reader's last note is searched, and only its tail from the first "not a colour
        // set" on is kept. With no notes, or without that phrase, the bare phrase is the reason.
        const std::size_t why = read.notes.empty() ? std::string::npos : read.notes.back().find(kNotASet);
        if (why != std::string::npos)
            reason = read.notes.back().substr(why);
        Fail(path, reason);
        return std::nullopt;
    }
    return read;
}

bool WriteOutput(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        // Both the byte count and the flush are checked, because buffered output can fail only
        // when it is flushed.
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
        if (written && std::fflush(stdout) == 0)
            return true;
        Fail("stdout", "cannot be written");
        return false;
    }
    if (SaveFileAtomically(QString::fromStdString(path), bytes))
        return true;
    Fail(path, "cannot be written");
    return false;
}

// to_chars with general format and precision 17 gives 0.1 as "0.10000000000000001"; the 64-byte
// buffer holds any such result.
std::string FormatDouble17(double value) {
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    return std::string(buffer, result.ptr);
}

}  // namespace chromavo::cli
