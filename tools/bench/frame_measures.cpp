/*
 * Times the stages of a frame on a session that the caller has already brought to a screen. The
 * constructor starts the application and lets it settle, outside the timed loops.
 */
#include "bench/frame_measures.h"

#include "platform/display/frame.h"
#include "platform/host/batches.h"

using namespace platform;
using benchmark::Counter;

namespace bench {
namespace {

constexpr double kStartUpMs = 10'000;
constexpr double kMsPerSecond = 1000;

}  // namespace

Session::Session(app::Options options) : Pilot(std::move(options)) {
    start();
    host().wait(kStartUpMs);
}

void measureHeadlessFrame(benchmark::State& state, Session& session) {
    for ([[maybe_unused]] auto round : state) {
        session.host().step();
    }
    // The benchmark library multiplies this by the rounds and divides by the time: frames of 20 ms
    // that take 1 ms each would give 20.
    state.counters["game_seconds"] = {frameIntervalMs() / kMsPerSecond,
                                      Counter::kIsIterationInvariantRate};
}

void measureWindowFrame(benchmark::State& state, Session& session) {
    DrawList shown;
    DrawList next;
    // Filled before timing, so that the first round has a real frame to compare with.
    buildDrawList(shown);
    double framesDrawn = 0;
    for ([[maybe_unused]] auto round : state) {
        session.host().step();
        buildDrawList(next);
        framesDrawn += next != shown ? 1 : 0;
        std::swap(shown, next);
    }
    state.counters["share_drawn"] = {framesDrawn, Counter::kAvgIterations};
    state.counters["draw_calls"] = static_cast<double>(batchesOf(shown).size());
}

void measureWholePicture(benchmark::State& state, Session& /*session*/) {
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(HeadlessHost::picture());
    }
}

}  // namespace bench
