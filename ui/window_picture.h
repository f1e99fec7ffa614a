#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <string>

#include "output/jpeg_writer.h"

class QWidget;

namespace chromavo {

// A picture of a window as it draws itself, so that windows lying over it are not in it; its first row is the
// window's top row. One paint of the window into a 32-bit picture, which goes to the clipboard as it is and
// to the JPEG encoder without a copy.
QImage captureWindow(QWidget* window);

// The picture as a JPEG file's bytes; nothing when it cannot be encoded.
std::optional<std::string> encodePicture(const QImage& picture);

// The picture as a 24-bit bottom-up BMP image in memory, for whoever wants that form.
BmpImage bmpOf(const QImage& picture);

// Encodes the picture and writes it whole or not at all; false on any failure.
bool writeJpegFile(const QString& path, const QImage& picture);

// "配色_<page>.jpg" in `folder` (which ends in "/").
QString runPicturePath(const QString& folder, int pageNumber);

}  // namespace chromavo
