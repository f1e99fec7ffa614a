#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "ui/application_setup.h"

// The render tests measure the checker window as the program builds it, with the program's font.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    chromavo::setUpApplication(app);
    return RUN_ALL_TESTS();
}
