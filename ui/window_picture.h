#pragma once

#include <QImage>
#include <QString>

#include "output/jpeg_writer.h"

class QWidget;

namespace chromavo {

// A picture of a window as it draws itself, so that windows lying over it are not in it; its first row is the
// window's top row.
struct WindowPicture {
    QImage image;  // for the clipboard
    BmpImage bmp;  // for the JPEG writer
};

WindowPicture captureWindow(QWidget* window);

// Encodes the picture and writes it whole or not at all; false on any failure.
bool writeJpegFile(const QString& path, const BmpImage& bmp);

// "配色_<page>.jpg" in `folder` (which ends in "/").
QString runPicturePath(const QString& folder, int pageNumber);

}  // namespace chromavo
