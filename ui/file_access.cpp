#include "ui/file_access.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace chromavo {

namespace {

std::string nativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Only a regular file (or a new one) is replaced: renaming over a device, a pipe or a socket would change
// what that path is. A link that the kernel's protected-symlinks rule would refuse is not followed either.
bool replaceable(const QString& path) {
    if (path.isEmpty())
        return false;
    const std::string native = nativePath(path);
    if (!linkMayBeFollowed(native))
        return false;
    const QFileInfo target(QFile::decodeName(resolveLinks(native).c_str()));
    return !target.exists() || target.isFile();
}

}  // namespace

bool saveFile(const QString& path, std::string_view bytes) {
    if (!replaceable(path))
        return false;
    const std::string target = resolveLinks(nativePath(path));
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
    keepOwnership(file.handle(), target);
    if (!file.commit())
        return false;
    syncFolderOf(target);
    return true;
}

bool canWriteFile(const QString& path) {
    if (!replaceable(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.cancelWriting();
    file.commit();
    return true;
}

FileRead loadFile(const QString& path) {
    return readFileBounded(nativePath(path));
}

std::optional<FileStamp> stampOf(const QString& path) {
    return fileStamp(nativePath(path));
}

}  // namespace chromavo
