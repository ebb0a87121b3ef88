#include "game/controller/score_courier.h"

#include "portal_api/classes/portal_engine.h"
#include "portal_api/classes/tavrolin_api_global.h"
#include "portal_api/tavrolin_api.h"

using namespace portal_api;

namespace game {

namespace {

/// How often a waiting score looks whether the portal's dialog has gone. A look is cheap, and the
/// player sees the score's own dialog this soon after closing the other.
constexpr double kLookIntervalMs = 100;

}  // namespace

void ScoreCourier::send(std::string id, std::string name, int score, bool final) {
    waiting_.push_back({std::move(id), std::move(name), score, final});
    deliverWaiting();
}

bool ScoreCourier::portalIsBusy() {
    const PortalEngine* engine = TavrolinApiGlobal::engine();
    return engine && engine->modal();
}

void ScoreCourier::deliver(const Parcel& parcel) {
    if (parcel.final) {
        TavrolinApi::sendScore(parcel.id, parcel.name, parcel.score);
    } else {
        TavrolinApi::sendTemporaryScore(parcel.id, parcel.name, parcel.score);
    }
}

void ScoreCourier::deliverWaiting() {
    // A final score opens a dialog of its own, so whatever follows it waits again.
    while (!waiting_.empty() && !portalIsBusy()) {
        const Parcel parcel = std::move(waiting_.front());
        waiting_.pop_front();
        deliver(parcel);
    }
    if (waiting_.empty()) {
        retry_.stop();
    } else if (!retry_.running()) {
        retry_.startRepeating(kLookIntervalMs, {this, [this] { deliverWaiting(); }});
    }
}

}  // namespace game
