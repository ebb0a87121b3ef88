/*
 * Keeps the log of effects in the state of the current run: new ones go in at the back, and
 * `takeEffects` hands over all of them and leaves the log empty.
 */
#include "pilot/effects.h"

#include <deque>

#include "platform/core/run.h"

using namespace platform;

namespace pilot {
namespace {

/// Keeps a long run that never asks for its effects from growing.
constexpr std::size_t kMostEffects = 5000;

struct EffectLog {
    std::deque<Value> effects;
};

}  // namespace

void recordEffect(std::string_view kind, const Record& details) {
    Record effect{{"kind", kind}};
    for (const auto& [key, value] : details) {
        effect.set(key, value);
    }
    auto& effects = perRun<EffectLog>().effects;
    effects.emplace_back(std::move(effect));
    // One goes in at a time, so dropping one is enough: the 5001st pushes out the first.
    if (effects.size() > kMostEffects) {
        effects.pop_front();
    }
}

void recordCall(std::string_view kind, std::string_view name, List arguments) {
    recordEffect(kind, {{"name", name}, {"args", std::move(arguments)}});
}

List takeEffects() {
    const auto effects = std::exchange(perRun<EffectLog>().effects, {});
    return List(effects.begin(), effects.end());
}

}  // namespace pilot
