#pragma once

class QApplication;

namespace chromavo {

// What every process that shows the program's windows does first: Qt's Japanese texts (はい, いいえ, ...),
// the dialog font, and a file-size limit turned into failed saves instead of a killed process.
void setUpApplication(QApplication& app);

}  // namespace chromavo
