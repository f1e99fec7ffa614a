#include "document/file_access.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace chromavo {

namespace {

// Only a regular file (or a new one) is replaced: renaming over a device, a pipe or a socket would change
// what that path is.
bool Replaceable(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

}  // namespace

bool SaveFileAtomically(const QString& path, std::string_view bytes) {
    if (!Replaceable(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() alone may report success after a short write or a failed flush, and so replace the old file
    // with a cut-off copy: check both first.
    const qint64 size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool CanWriteFile(const QString& path) {
    if (!Replaceable(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.cancelWriting();
    file.commit();
    return true;
}

std::optional<std::string> LoadFile(const QString& path) {
    if (path.isEmpty() || QFileInfo(path).isDir())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

}  // namespace chromavo
