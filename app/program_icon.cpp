/*
 * Builds the program icon from embedded PNG resources at six square sizes, from 16 to 256 pixels.
 */
#include "app/program_icon.h"

namespace chromavo {

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/chromavo-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace chromavo
