/*
 * Grabs a widget into a 24-bit RGB image with a BMP built from its rows, encodes a BMP as JPEG and
 * saves it in one step, and names run pictures by page number.
 */
#include "output/window_picture.h"

#include <QWidget>

#include "document/file_access.h"

namespace chromavo {

WindowPicture CaptureWindow(QWidget* window) {
    WindowPicture picture;
    QImage grabbed = window->grab().toImage();
    grabbed.setDevicePixelRatio(1);
    picture.image = grabbed.convertToFormat(QImage::Format_RGB888);
    const QImage& rgb = picture.image;
    // bytesPerLine is passed because rows may be padded.
    picture.bmp = MakeBmpImage(rgb.constBits(), rgb.width(), rgb.height(), static_cast<int>(rgb.bytesPerLine()));
    return picture;
}

bool WriteJpegFile(const QString& path, const BmpImage& bmp) {
    const std::optional<std::string> jpeg = EncodeJpeg(bmp);
    return jpeg && SaveFileAtomically(path, *jpeg);
}

QString RunPicturePath(const QString& folder, int pageNumber) {
    return folder + QStringLiteral("配色_%1.jpg").arg(pageNumber);
}

}  // namespace chromavo
