// The windows' histories at their limit: the heap that 200 steps keep on a colour set of 100 pages whose texts
// are all as long as a colour set allows (the goal is under 1 MiB for each window), and the time of one undo
// and one redo with the page painted.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QUndoStack>
#include <malloc.h>

#include "checker/scheme_checker.h"
#include "colour/conversions.h"
#include "editor/main_window.h"
#include "resources/control_ids.h"
#include "ui/app_state.h"
#include "ui/dialog_builder.h"
#include "ui/prompts.h"
#include "ui/undo_history.h"

namespace chromavo {
namespace {

ColorSet LongTextsHundredPages() {
    ColorSet set;
    const std::string text(kMaxTextBytes, 'x');
    set.setAuthor = set.setTitle = text;
    for (int i = 0; i < 10; ++i) {
        set.setColors[static_cast<std::size_t>(i)] = HsbToRgb({i * 36.0, 60, 90});
        set.setColorHue[static_cast<std::size_t>(i)] = i * 36.0;
    }
    set.pageCount = 100;
    for (std::size_t p = 0; p < 100; ++p) {
        set.pages[p].slotColor = {1, 2, 3, 4, 5};
        set.pages[p].pageAuthor = set.pages[p].pageTitle = text;
    }
    return set;
}

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// Colour-number choices on every page in turn, as many as the history keeps and ten more.
void BM_CheckerHistoryOfTwoHundredSteps(benchmark::State& s) {
    SilentPrompts prompts;
    for (auto _ : s) {
        AppState state;
        state.colorSet = LongTextsHundredPages();
        SchemeChecker checker(state, prompts);
        checker.onInitDialog();
        auto* combo = controlById<QComboBox>(&checker, ids::checker::kColourCombos[0]);
        const std::size_t before = HeapInUse();
        for (int step = 0; step < kHistoryLimit + 10; ++step) {
            // Each page gets a number it does not have yet, also on the second round.
            state.colorSet.currentPage = step % 100;
            combo->setCurrentIndex((step + step / 100 + 1) % 10 + 1);
            Q_EMIT combo->activated(combo->currentIndex());
        }
        const std::size_t after = HeapInUse();
        s.counters["steps"] = checker.history().count();
        s.counters["history_KiB"] = static_cast<double>(after - before) / 1024.0;
    }
}
BENCHMARK(BM_CheckerHistoryOfTwoHundredSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MainWindowHistoryOfTwoHundredSteps(benchmark::State& s) {
    SilentPrompts prompts;
    for (auto _ : s) {
        AppState state;
        state.colorSet = LongTextsHundredPages();
        MainWindow window(state, prompts);
        const std::size_t before = HeapInUse();
        for (int step = 0; step < kHistoryLimit + 10; ++step) {
            state.mainColor.rgb = {double(step % 256), double((step * 7) % 256), 40};
            window.UpdateMainColor(true);
            controlById<QAbstractButton>(&window, ids::main::kStoreButtons[step % 10])->click();
        }
        const std::size_t after = HeapInUse();
        s.counters["steps"] = window.history().count();
        s.counters["history_KiB"] = static_cast<double>(after - before) / 1024.0;
    }
}
BENCHMARK(BM_MainWindowHistoryOfTwoHundredSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CheckerUndoAndRedo(benchmark::State& s) {
    SilentPrompts prompts;
    AppState state;
    state.colorSet = LongTextsHundredPages();
    SchemeChecker checker(state, prompts);
    checker.onInitDialog();
    checker.show();
    auto* combo = controlById<QComboBox>(&checker, ids::checker::kColourCombos[0]);
    combo->setCurrentIndex(7);
    Q_EMIT combo->activated(7);
    for (auto _ : s) {
        checker.undoAction()->trigger();
        checker.redoAction()->trigger();
    }
}
BENCHMARK(BM_CheckerUndoAndRedo)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace chromavo
