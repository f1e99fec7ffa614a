#pragma once

#include <QIcon>

namespace chromavo {

// The program's icon. Its pictures are decoded only when a size is asked for, so that the start-up does not
// pay for sizes the window never shows.
QIcon programIcon();

}  // namespace chromavo
