/*
 * Picks an advertising network, prepares it and plays one advertisement in a container of its own.
 * The start waits for the game settings, and for MindJolt also for the end of the outside portal's
 * connection attempt, before it announces that advertisements are ready. showAd then hands a new
 * sprite to the chosen network's function. That sprite owns the callbacks, so the first end to
 * arrive, from the network or from the time limit, disposes of it and silences the rest.
 */
#include "portal_engine/modules/module_external_ads.h"

#include "platform/core/device.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/display/runtime_stage.h"
#include "platform/services/ad_networks.h"
#include "platform/services/services.h"
#include "platform/settings/settings.h"
#include "portal_api/tavrolin_api_constants.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/answer_within.h"
#include "portal_engine/modules/module_external_api.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/outside_module.h"
#include "portal_engine/modules/when_ready.h"

namespace portal_engine {

using namespace platform;
using namespace portal_api;

namespace {

using Container = std::shared_ptr<Sprite>;

constexpr std::string_view kLoadingText = "Please Wait...";
/// Time enough to load and play a spot of half a minute. The game waits no longer for any network.
constexpr double kAdLimitMs = 40'000;

// The random number and the time, rounded to a whole millisecond, make the tag differ from one
// call to the next.
std::string intergiTag() {
    return settings().intergi_tag_url + ";referring_url=" + device().url +
           ";number=" + numberToText(chance().next()) +
           ";time=" + numberToText(roundHalfUp(scheduler().epochMs()));
}

// Scaled, the whole picture is fitted and centred; unscaled, it is drawn at its own size from the
// top left corner. Alignment and mode must change together.
void setStageScaled(bool scaled) {
    auto& stage = EngineGlobal::stage();
    stage.align = scaled ? StageAlign::Center : StageAlign::TopLeft;
    stage.setScaleMode(scaled ? ScaleMode::ShowAll : ScaleMode::NoScale);
}

/// Disposing of the container also ends the callbacks that it owns, so an advertisement ends once.
void endAd(Sprite& container, std::string_view event) {
    container.dispose();
    EngineEvent::raise(event);
}

/// Ends an advertisement for which the stage is scaled: when called, or at the time limit.
Callback<> scaledAdEnd(const Container& container) {
    Callback<> end{container.get(), [holder = container.get()] {
                       // A plain pointer is enough, as the callback ends with the container that
                       // owns it. The stage is set back before FINISH is raised, so listeners
                       // already find it unscaled.
                       setStageScaled(false);
                       endAd(*holder, ExternalAdsEvent::FINISH);
                   }};
    // The limit runs from this call and not from the start of the spot, so loading time counts
    // too.
    scheduler().after(kAdLimitMs, end);
    return end;
}

void showMochiAds(const Container& container) {
    const auto finish = scaledAdEnd(container);
    auto* client = service<MochiAdsClient>();
    if (!client) {
        finish();
        return;
    }
    // The stage is scaled only when the network reports a start. Until then it keeps its normal
    // layout.
    const Callback<> started{container.get(), [] {
                                 EngineEvent::raise(ExternalAdsEvent::START);
                                 setStageScaled(true);
                             }};
    // The three other outcomes all end the advertisement the same way, and the first one counts.
    client->showPreGameAd(EngineGlobal::module_game_info().mochiads_obj(), container,
                          {started, finish, finish, finish});
}

void showIntergi(const Container& container) {
    // Here the network gets the stage's size and the stage is not scaled, so scaledAdEnd is not
    // used. An answer of true ends with FINISH and false with SKIP, while a missing client or a
    // refused call ends with FINISH below.
    const auto end = [holder = container.get()](bool shown) {
        endAd(*holder, shown ? ExternalAdsEvent::FINISH : ExternalAdsEvent::SKIP);
    };
    const Stage& stage = EngineGlobal::stage();
    auto* client = service<IntergiClient>();
    if (!client || !client->showAd(container, stage.stageWidth(), stage.stageHeight(), kLoadingText,
                                   answerWithin(kAdLimitMs, {container.get(), end}))) {
        endAd(*container, ExternalAdsEvent::FINISH);
    }
}

void showMindJolt(const Container& container) {
    // Scaled before the call, as this client is given no callback for a start. The finish callback
    // undoes it, also when the portal is not connected or refuses.
    setStageScaled(true);
    const auto finish = scaledAdEnd(container);
    auto* client = EngineGlobal::module_external_api().mindjolt();
    if (!client || !client->showPreGameAd(container, finish)) {
        finish();
    }
}

}  // namespace

// MochiAds needs both the start option and the game's setting, Intergi the start option alone.
// MindJolt is considered only when neither option is given: with MochiAds chosen but off in the
// settings, the answer is none, even if MindJolt is on.
std::string_view ModuleExternalAds::active() const {
    const auto& game = EngineGlobal::module_game_info();
    if (EngineGlobal::ads() == TavrolinApiAds::MOCHIADS) {
        return game.mochiads() ? TavrolinApiAds::MOCHIADS : TavrolinApiAds::NULL_;
    }
    if (EngineGlobal::ads() == TavrolinApiAds::INTERGI) {
        return TavrolinApiAds::INTERGI;
    }
    return game.api_mindjolt() ? TavrolinApiAds::MINDJOLT : TavrolinApiAds::NULL_;
}

void ModuleExternalAds::startAction() {
    EngineGlobal::module_game_info().whenLoaded({this, &ModuleExternalAds::initialise});
}

void ModuleExternalAds::initialise() {
    const auto network = active();
    if (auto* client = service<MochiAdsClient>(); client && network == TavrolinApiAds::MOCHIADS) {
        grantAccess(*client, settings().mochiads_hosts);
    }
    if (auto* client = service<IntergiClient>(); client && network == TavrolinApiAds::INTERGI) {
        grantAccess(*client, settings().intergi_hosts);
        client->initialise(EngineGlobal::game_name(), intergiTag());
    }
    // Only MindJolt has to wait, because its client comes from ModuleExternalApi and is null until
    // that module has connected. The event marks the end of the attempt, not its success.
    const bool ready = network != TavrolinApiAds::MINDJOLT ||
                       EngineGlobal::module_external_api().external_api_initialized();
    whenReady(ready, EngineEvent::EXTERNAL_API_INITIALIZED,
              {this, &ModuleExternalAds::announceInitialised});
}

void ModuleExternalAds::announceInitialised() {
    // Set before the event, so that a listener which asks external_ads_initialized gets true.
    initialized_ = true;
    EngineEvent::raise(EngineEvent::EXTERNAL_ADS_INITIALIZED);
}

void ModuleExternalAds::showAd(bool debug) {
    const auto network = active();
    // The game gets the usual pair of events in their usual order, so it needs no separate path
    // for having no advertisement.
    if (debug || network == TavrolinApiAds::NULL_) {
        EngineEvent::raise(ExternalAdsEvent::START);
        EngineEvent::raise(ExternalAdsEvent::FINISH);
        return;
    }
    const auto container = EngineGlobal::stage().add<Sprite>();
    container->name = "advertisement";
    if (network == TavrolinApiAds::MOCHIADS) {
        showMochiAds(container);
    } else if (network == TavrolinApiAds::INTERGI) {
        showIntergi(container);
    } else {
        showMindJolt(container);
    }
}

}  // namespace portal_engine
