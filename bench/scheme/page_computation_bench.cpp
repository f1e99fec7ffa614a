// The page computation as every paint of the checker runs it, and the opening's pass over a full set.
#include <benchmark/benchmark.h>

#include "colour/conversions.h"
#include "scheme/page_computation.h"

namespace chromavo {
namespace {

// 100 pages using every colour number, with adjustments that clamp, wrap and stay as they are.
ColorSet FullSet() {
    ColorSet set;
    for (int i = 0; i < kSetColorCount; ++i) {
        set.setColors[i] = {25.5 * i, 128.125, 255 - 12.3456789 * i};
        set.setColorHue[i] = RgbToHsb(set.setColors[i]).x;
    }
    set.pageCount = kMaxPages;
    for (int p = 0; p < kMaxPages; ++p) {
        for (int s = 0; s < kSlotCount; ++s) {
            set.pages[p].slotColor[s] = (p + s) % (kSetColorCount + 1);
            set.pages[p].fineAdjust[s] = {p - 49.5, -12.25 * s, 30.0 - 15 * s};
        }
    }
    return set;
}

// The stored adjustments settle after the first run, so later iterations repeat the same arithmetic as
// every repaint of an unchanged page does.
void BM_RecomputePage(benchmark::State& state) {
    ColorSet set = FullSet();
    set.currentPage = 42;
    SchemeWork work;
    const auto coordMode = static_cast<CoordMode>(state.range(0));
    for (auto _ : state) {
        PageView view = recomputePage(set, work, S3C, coordMode);
        benchmark::DoNotOptimize(view);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecomputePage)->ArgName("coordMode")->Arg(0)->Arg(1)->Arg(2);

void BM_NormalisePages(benchmark::State& state) {
    ColorSet set = FullSet();
    SchemeWork work;
    for (auto _ : state) {
        normalisePages(set, work);
        benchmark::DoNotOptimize(set.pages);
    }
    state.SetItemsProcessed(state.iterations() * set.pageCount);
}
BENCHMARK(BM_NormalisePages);

}  // namespace
}  // namespace chromavo
