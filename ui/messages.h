#pragma once

#include <QString>

namespace chromavo::messages {

// The program's messages about files, shared by its windows.
extern const QString kCannotSave;       // a file could not be written
extern const QString kCannotOpen;       // a file could not be opened or read
extern const QString kNotChromavoData;  // a file is not a colour set

}  // namespace chromavo::messages
