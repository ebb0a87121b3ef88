#include "game/controller/score_courier.h"

#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "portal_api/classes/portal_engine.h"
#include "portal_api/classes/tavrolin_api_global.h"
#include "portal_api/classes/tavrolin_api_internal_event.h"
#include "portal_api/tavrolin_api.h"

using namespace platform;
using namespace portal_api;

namespace game {

namespace {

/// The value with which the engine announces that it has turned modal.
constexpr double kModal = 1;

}  // namespace

ScoreCourier& scoreCourier() {
    return perRun<ScoreCourier>();
}

void ScoreCourier::send(std::string id, std::string name, int score, bool final) {
    waiting_.push_back({std::move(id), std::move(name), score, final});
    deliverWaiting();
}

bool ScoreCourier::portalIsModal() {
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
    while (!waiting_.empty() && !portalIsModal()) {
        const Parcel parcel = std::move(waiting_.front());
        waiting_.pop_front();
        deliver(parcel);
    }
    PortalEngine* engine = TavrolinApiGlobal::engine();
    if (!engine) {
        return;
    }
    if (waiting_.empty()) {
        engine->removeEventListener(TavrolinApiInternalEvent::ENGINE_MODAL_FORM, this,
                                    &ScoreCourier::onModalChange);
    } else {
        engine->addEventListener(TavrolinApiInternalEvent::ENGINE_MODAL_FORM, this,
                                 &ScoreCourier::onModalChange);
    }
}

void ScoreCourier::onModalChange(const Event& event) {
    // Announced while the engine is still closing its dialog, which a request made now would
    // disturb: it may yet restore the screen, or run again a request that a sign-in held back.
    if (event.value().toNumber() != kModal) {
        scheduler().post({this, &ScoreCourier::deliverWaiting});
    }
}

}  // namespace game
