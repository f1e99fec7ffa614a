#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "app/application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    chromavo::SetUpApplication(app);
    return RUN_ALL_TESTS();
}
