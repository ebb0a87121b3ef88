/*
 * Lets the client's answer and a timer race to call one lambda, which shares the pending callback
 * between them.
 */
#include "portal_engine/modules/answer_within.h"

#include <memory>
#include <utility>

#include "platform/core/scheduler.h"

namespace portal_engine {

using namespace platform;

Callback<bool> answerWithin(double limitMs, Callback<bool> done) {
    const Object* owner = done.owner();
    // Emptying the shared callback before the call leaves the later caller an empty one, even if
    // `done` itself leads to another answer.
    const auto answerOnce = [pending = std::make_shared<Callback<bool>>(std::move(done))](
                                bool answer) { std::exchange(*pending, {})(answer); };
    scheduler().after(limitMs, {owner, [answerOnce] { answerOnce(false); }});
    return {owner, answerOnce};
}

}  // namespace portal_engine
