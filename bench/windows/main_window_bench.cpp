// A slider release through UpdateMainColor to a fully painted main window, beside a bare repaint of the same
// window. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "editor/main_window.h"
#include "ui/app_state.h"
#include "ui/capture_slider.h"
#include "ui/dialog_builder.h"
#include "ui/prompts.h"

namespace chromavo {
namespace {

struct Fixture {
    AppState state;
    SilentPrompts prompts;
    MainWindow window{state, prompts};
    Fixture() {
        window.onInitDialog();
        window.show();
        QApplication::processEvents();
    }
};

Fixture& SharedWindow() {
    static Fixture fixture;
    return fixture;
}

void BM_BareRepaint(benchmark::State& s) {
    Fixture& f = SharedWindow();
    for (auto _ : s)
        f.window.repaint();
}
BENCHMARK(BM_BareRepaint);

// Alternates the hue between two values so that every release changes every label and swatch.
void BM_SliderReleaseToPaintedWindow(benchmark::State& s) {
    Fixture& f = SharedWindow();
    auto* hue = controlById<CaptureSlider>(&f.window, ids::main::kHueSlider);
    int position = 100;
    for (auto _ : s) {
        position = position == 100 ? 200 : 100;
        hue->setValue(position);
        Q_EMIT hue->captureReleased();
        f.window.repaint();
    }
}
BENCHMARK(BM_SliderReleaseToPaintedWindow);

}  // namespace
}  // namespace chromavo
