/*
 * Times the start of the application and frames of its main menu. `onMainMenu` builds its session
 * before the measure runs, while `startUp` builds and ends one within each timed round.
 */
#include "bench/frame_measures.h"

namespace {

void startUp(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const bench::Session session;
    }
}

template <void (*Measure)(benchmark::State&, bench::Session&)>
void onMainMenu(benchmark::State& state) {
    bench::Session session;
    Measure(state, session);
}

BENCHMARK(startUp)->Unit(benchmark::kMillisecond);
BENCHMARK(onMainMenu<bench::measureHeadlessFrame>)->Name("menu/headlessFrame");
BENCHMARK(onMainMenu<bench::measureWindowFrame>)->Name("menu/windowFrame");
BENCHMARK(onMainMenu<bench::measureWholePicture>)->Name("menu/wholePicture");

}  // namespace
