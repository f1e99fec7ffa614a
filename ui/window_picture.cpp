/*
 * Turns a window's own painting into a QImage and passes it to the JPEG and BMP writers, which
 * read rows in blue, green, red, padding byte order.
 */
#include "ui/window_picture.h"

#include <QSysInfo>
#include <QWidget>

#include "ui/file_access.h"

namespace chromavo {

namespace {

// The picture in the form the encoder reads: 32-bit RGB is blue, green, red, unused in memory on a
// little-endian machine; anywhere else it is converted to that byte order first.
QImage inBgrxOrder(const QImage& picture) {
    // Only 32-bit RGB on a little-endian machine already has that layout and is passed through
    // uncopied; ARGB and every other format take the slow path.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian && picture.format() == QImage::Format_RGB32)
        return picture;
    // After rgbSwapped each row holds blue, green, red bytes. The loop spreads them into four-byte
    // pixels and writes 0xFF into the padding byte.
    QImage converted = picture.convertToFormat(QImage::Format_RGB888).rgbSwapped();
    QImage bgrx(converted.size(), QImage::Format_RGB32);
    for (int y = 0; y < converted.height(); ++y) {
        const uchar* bgr = converted.constScanLine(y);
        uchar* out = bgrx.scanLine(y);
        for (int x = 0; x < converted.width(); ++x) {
            out[4 * x] = bgr[3 * x];
            out[4 * x + 1] = bgr[3 * x + 1];
            out[4 * x + 2] = bgr[3 * x + 2];
            out[4 * x + 3] = 0xFF;
        }
    }
    return bgrx;
}

}  // namespace

QImage captureWindow(QWidget* window) {
    // The picture has the window's size and its origin at the window's top-left, whatever the
    // window's own pixel format is.
    QImage picture(window->size(), QImage::Format_RGB32);
    window->render(&picture);
    return picture;
}

std::optional<std::string> encodePicture(const QImage& picture) {
    const QImage bgrx = inBgrxOrder(picture);
    return encodeJpegBgrx(bgrx.constBits(), bgrx.width(), bgrx.height(),
                          static_cast<int>(bgrx.bytesPerLine()));
}

BmpImage bmpOf(const QImage& picture) {
    const QImage bgrx = inBgrxOrder(picture);
    return makeBmpImageFromBgrx(bgrx.constBits(), bgrx.width(), bgrx.height(),
                                static_cast<int>(bgrx.bytesPerLine()));
}

bool writeJpegFile(const QString& path, const QImage& picture) {
    const std::optional<std::string> jpeg = encodePicture(picture);
    // Short-circuiting means nothing is written when encoding fails.
    return jpeg && saveFile(path, *jpeg);
}

QString runPicturePath(const QString& folder, int pageNumber) {
    // The folder is joined without a separator: "/tmp/out/" and page 3 give "/tmp/out/配色_3.jpg".
    return folder + QStringLiteral("配色_%1.jpg").arg(pageNumber);
}

}  // namespace chromavo
