// The windows' benchmarks run on the offscreen platform with the program's fonts and texts.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/application_setup.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    chromavo::setUpApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
