#include "ui/window_picture.h"

#include <QSysInfo>
#include <QWidget>

#include "ui/file_access.h"

namespace chromavo {

WindowPicture captureWindow(QWidget* window) {
    WindowPicture picture;
    picture.image = QImage(window->size(), QImage::Format_RGB32);
    window->render(&picture.image);
    const QImage& image = picture.image;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        picture.bmp = makeBmpImageFromBgrx(image.constBits(), image.width(), image.height(),
                                           static_cast<int>(image.bytesPerLine()));
    } else {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        picture.bmp =
            makeBmpImage(rgb.constBits(), rgb.width(), rgb.height(), static_cast<int>(rgb.bytesPerLine()));
    }
    return picture;
}

bool writeJpegFile(const QString& path, const BmpImage& bmp) {
    const std::optional<std::string> jpeg = encodeJpeg(bmp);
    return jpeg && saveFile(path, *jpeg);
}

QString runPicturePath(const QString& folder, int pageNumber) {
    return folder + QStringLiteral("配色_%1.jpg").arg(pageNumber);
}

}  // namespace chromavo
