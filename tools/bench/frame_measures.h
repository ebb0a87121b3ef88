#pragma once

#include <benchmark/benchmark.h>

#include "pilot/pilot.h"

namespace bench {

/// The application, started and at rest on its main menu. Its stores live in memory only.
class Session : public pilot::Pilot {
public:
    explicit Session(app::Options options = {});
};

// Each measures whatever screen the session has been brought to.

/// A frame without drawing, and how many times faster than real time that is.
void measureHeadlessFrame(benchmark::State& state, Session& session);
/// All that the window does for a frame before it draws, the share of frames that it then has to
/// draw, and the calls to the GPU that one takes.
void measureWindowFrame(benchmark::State& state, Session& session);
/// Painting the whole screen without a GPU.
void measureWholePicture(benchmark::State& state, Session& session);

}  // namespace bench
