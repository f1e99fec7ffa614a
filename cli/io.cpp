/*
 * Handles chromavo-cli's stderr messages and its file and stdout traffic. readInput and
 * loadColorSet turn a path into bytes or a parsed colour set, and writeOutput sends bytes to a
 * file or to stdout. On failure, each of these prints one message through fail and answers nothing
 * or false, leaving the exit status to the caller. File names pass through visible before they
 * reach stderr.
 */
#include "cli/io.h"

#include <cstdio>

#include "document/file_io.h"

namespace chromavo::cli {

// Each control byte becomes four characters, e.g. a tab, 0x09, gives \x09. Bytes 0x80 and above
// pass through unchanged, so multibyte names stay readable.
std::string visible(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

void print(std::string_view text) {
    // No newline is added, so callers end their own text.
    std::fwrite(text.data(), 1, text.size(), stdout);
}

namespace {

// Unlike print, this ends the line itself.
void printError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace

int fail(std::string_view what, std::string_view reason) {
    // Only `what` goes through visible; `reason` is written as the caller gives it.
    printError("chromavo-cli: " + visible(what) + ": " + std::string(reason));
    return kExitBadInput;
}

int usageError(std::string_view reason, std::string_view usage) {
    printError("chromavo-cli: " + visible(reason));
    printError("usage: " + std::string(usage));
    return kExitUsage;
}

std::optional<std::string> readInput(const std::string& path) {
    FileRead file = readFileBounded(path);
    switch (file.error) {
        case ReadError::None:
            return std::move(file.bytes);
        case ReadError::Missing:
            // The status that fail answers is dropped here, because the caller decides the exit
            // status from the empty result.
            fail(path, "no such file");
            break;
        case ReadError::NotRegular:
            fail(path, "not a regular file");
            break;
        case ReadError::TooLarge:
            fail(path, "larger than 4 MiB, so not a colour set or palette");
            break;
        case ReadError::Unreadable:
            fail(path, "cannot be read");
            break;
    }
    return std::nullopt;
}

std::optional<ColorSetReadResult> loadColorSet(const std::string& path) {
    const std::optional<std::string> bytes = readInput(path);
    if (!bytes)
        return std::nullopt;
    ColorSetReadResult read = readColorSetBytes(*bytes);
    // Bytes that read but are not a colour set are refused with the reader's own explanation. The
    // caller sees the same nullopt for an unreadable file and for wrong content.
    if (!read.isColorSet()) {
        fail(path, describeRefusal(read));
        return std::nullopt;
    }
    return read;
}

bool writeOutput(const std::string& path, std::string_view bytes) {
    if (path == "-") {
        // A short write and a failing flush both count as failure, so an error on stdout shows up
        // here rather than going unnoticed.
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0)
            return true;
        fail("stdout", "cannot be written");
        return false;
    }
    switch (saveFileAtomically(path, bytes)) {
        case SaveError::None:
            return true;
        case SaveError::NotReplaceable:
            fail(path, "not a regular file, so it is not replaced");
            break;
        case SaveError::UnsafeLink:
            fail(path, "a link in a shared folder that belongs to someone else; not followed");
            break;
        case SaveError::CannotCreate:
        // These three failures share one message.
        case SaveError::WriteFailed:
        case SaveError::CannotReplace:
            fail(path, "cannot be written");
            break;
    }
    return false;
}

}  // namespace chromavo::cli
