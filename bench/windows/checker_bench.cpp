// The scheme checker on a colour set of 100 pages: opening (the normalisation pass and the first paint), one
// colour-number choice through to the painted page, a bare repaint beside them; one page's picture (capture,
// JPEG encoding and the checked write) and the run's own work over 100 pages with the waits taken out.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include "checker/scheme_checker.h"
#include "colour/conversions.h"
#include "ui/app_state.h"
#include "ui/dialog_builder.h"
#include "ui/prompts.h"
#include "ui/window_picture.h"

namespace chromavo {
namespace {

ColorSet HundredPages() {
    ColorSet set;
    for (int i = 0; i < 10; ++i) {
        set.setColors[static_cast<std::size_t>(i)] = HsbToRgb({i * 36.0, 60, 90});
        set.setColorHue[static_cast<std::size_t>(i)] = i * 36.0;
    }
    set.pageCount = 100;
    for (int p = 0; p < 100; ++p) {
        SchemePage& page = set.pages[static_cast<std::size_t>(p)];
        for (int s = 0; s < 5; ++s) {
            page.slotColor[static_cast<std::size_t>(s)] = (p + s) % 10 + 1;
            page.fineAdjust[static_cast<std::size_t>(s)] = {double(s * 7 % 50), double(-s * 3), double(s)};
        }
    }
    return set;
}

void BM_OpenCheckerOnHundredPages(benchmark::State& s) {
    SilentPrompts prompts;
    for (auto _ : s) {
        s.PauseTiming();
        AppState state;
        state.colorSet = HundredPages();
        state.colorSet.currentPage = 50;
        s.ResumeTiming();
        SchemeChecker checker(state, prompts);
        checker.onInitDialog();
        checker.show();
        QApplication::processEvents();
        s.PauseTiming();
        checker.hide();
        s.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCheckerOnHundredPages)->Unit(benchmark::kMillisecond);

struct OpenChecker {
    SilentPrompts prompts;
    AppState state;
    QTemporaryDir folder;
    std::unique_ptr<SchemeChecker> checker;
    OpenChecker() {
        state.colorSet = HundredPages();
        state.outputFolder = folder.path() + QLatin1Char('/');
        checker = std::make_unique<SchemeChecker>(state, prompts);
        checker->onInitDialog();
        checker->show();
        QApplication::processEvents();
    }
};

// Made once and never destroyed: its window must not outlive the application object at exit.
OpenChecker& Shared() {
    static OpenChecker* const open = new OpenChecker;
    return *open;
}

void BM_BareRepaint(benchmark::State& s) {
    OpenChecker& o = Shared();
    for (auto _ : s)
        o.checker->repaint();
}
BENCHMARK(BM_BareRepaint)->Unit(benchmark::kMillisecond);

void BM_ColourChoiceToPaintedPage(benchmark::State& s) {
    OpenChecker& o = Shared();
    auto* combo = controlById<QComboBox>(o.checker.get(), ids::checker::kColourCombos[3]);
    int n = 1;
    for (auto _ : s) {
        n = n % 10 + 1;
        combo->setCurrentIndex(n);
        Q_EMIT combo->activated(n);
    }
}
BENCHMARK(BM_ColourChoiceToPaintedPage)->Unit(benchmark::kMillisecond);

void BM_PagePicture(benchmark::State& s) {
    OpenChecker& o = Shared();
    const QString path = o.folder.path() + QStringLiteral("/page.jpg");
    for (auto _ : s) {
        const QImage picture = captureWindow(o.checker.get());
        benchmark::DoNotOptimize(writeJpegFile(path, picture));
    }
    s.counters["width"] = o.checker->width();
    s.counters["height"] = o.checker->height();
}
BENCHMARK(BM_PagePicture)->Unit(benchmark::kMillisecond);

// The parts of one page's picture.
void BM_PagePictureCapture(benchmark::State& s) {
    OpenChecker& o = Shared();
    for (auto _ : s)
        benchmark::DoNotOptimize(captureWindow(o.checker.get()));
}
BENCHMARK(BM_PagePictureCapture)->Unit(benchmark::kMillisecond);

void BM_PagePictureEncode(benchmark::State& s) {
    OpenChecker& o = Shared();
    const QImage picture = captureWindow(o.checker.get());
    for (auto _ : s)
        benchmark::DoNotOptimize(encodePicture(picture));
}
BENCHMARK(BM_PagePictureEncode)->Unit(benchmark::kMillisecond);

// A run over 100 pages with JPG出力 and データ, with the waits set to nothing: the run's own work.
void BM_RunOverHundredPagesWithoutWaits(benchmark::State& s) {
    OpenChecker& o = Shared();
    o.checker->setRunWaitObserver([](int) {});
    controlById<QAbstractButton>(o.checker.get(), ids::checker::kJpgBox)->click();
    controlById<QAbstractButton>(o.checker.get(), ids::checker::kDataBox)->click();
    for (auto _ : s)
        o.checker->runSlideshow();
    controlById<QAbstractButton>(o.checker.get(), ids::checker::kJpgBox)->click();
    controlById<QAbstractButton>(o.checker.get(), ids::checker::kDataBox)->click();
}
BENCHMARK(BM_RunOverHundredPagesWithoutWaits)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace chromavo
