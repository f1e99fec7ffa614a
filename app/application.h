#pragma once

class QApplication;

namespace chromavo {

// Loads Qt's Japanese texts (はい, いいえ, ...) and sets the dialog font for every window and message box.
void SetUpApplication(QApplication& app);

// Start-up: runs the main window until it ends and answers the process's exit status.
int RunChromavo(QApplication& app);

}  // namespace chromavo
