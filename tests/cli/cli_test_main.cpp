#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "app/application.h"

// The render tests measure the checker window as the program builds it, with the program's font.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    chromavo::SetUpApplication(app);
    return RUN_ALL_TESTS();
}
