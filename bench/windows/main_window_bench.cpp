// A slider release through UpdateMainColor to a fully painted main window, beside a bare repaint of the same
// window. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/app_state.h"
#include "app/application.h"
#include "app/capture_slider.h"
#include "app/dialog_builder.h"
#include "app/prompts.h"
#include "editor/main_window.h"

namespace chromavo {
namespace {

struct Fixture {
    AppState state;
    SilentPrompts prompts;
    CMyDlg window{state, prompts};
    Fixture() {
        window.OnInitDialog();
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
    auto* hue = ControlById<CaptureSlider>(&f.window, 1010);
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
