/*
 * Connects at most one outside portal and routes scores and medals to it. Once the game settings
 * are in, connect picks the portal, loads its module where it has one, and stores the client in
 * its pointer; a null pointer thereafter means not connected. Every path of the attempt ends in
 * endAttempt, so that modules waiting for EXTERNAL_API_INITIALIZED go on after a failure too.
 * Scores follow the portal the settings choose, while medals go to whichever client is connected.
 */
#include "portal_engine/modules/module_external_api.h"

#include "platform/codec/address.h"
#include "platform/core/device.h"
#include "platform/core/strings.h"
#include "platform/display/runtime_stage.h"
#include "platform/services/services.h"
#include "platform/settings/settings.h"
#include "portal_api/tavrolin_api_constants.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/answer_within.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/outside_module.h"

namespace portal_engine {

using namespace platform;
using namespace portal_api;

namespace {

constexpr Point kMedalPopupPosition{5, 5};
constexpr int kKiziLogLevel = 1;
/// Kizi has no medals; one is reported as this score under the medal's name.
constexpr double kKiziMedalScore = 2;

/// The start waits for the connection, and the game stands still until a score is handled.
constexpr double kConnectLimitMs = 10'000;
constexpr double kScoreLimitMs = 30'000;

// A score that was not sent closes with the same value as a form closed by its button, so
// listeners need no extra case for a failure.
void endSubmission(bool sent) {
    EngineEvent::raise(EngineEvent::FORM_CLOSE,
                       sent ? EngineCloseEvent::SUBMIT_SCORE_ON_RESULT
                            : EngineCloseEvent::SUBMIT_SCORE_ON_CLOSE_BUTTON);
}

}  // namespace

// The order decides when several settings are on: with both Kongregate and MindJolt set,
// Kongregate wins.
std::string_view ModuleExternalApi::active() const {
    const auto& game = EngineGlobal::module_game_info();
    if (game.api_kongregate()) {
        return API_KONGREGATE;
    }
    if (game.api_mindjolt()) {
        return API_MINDJOLT;
    }
    if (game.api_newgrounds()) {
        return API_NEWGROUND;
    }
    return game.api_kizi() ? API_KIZI : API_NULL;
}

void ModuleExternalApi::startAction() {
    EngineGlobal::module_game_info().whenLoaded({this, &ModuleExternalApi::connect});
}

// A portal is tried only if the settings choose it and the platform offers its client; otherwise
// the attempt ends at once with nothing connected.
void ModuleExternalApi::connect() {
    const auto portal = active();
    if (portal == API_KONGREGATE && service<KongregateClient>()) {
        load({KongregateClient::kClassName, settings().kongregate_api_url,
              settings().kongregate_hosts, "kongregate_api_path"},
             &ModuleExternalApi::connectKongregate);
    } else if (portal == API_MINDJOLT && service<MindJoltClient>()) {
        load({MindJoltClient::kClassName, settings().mindjolt_api_url, settings().mindjolt_hosts,
              "mjPath"},
             &ModuleExternalApi::connectMindJolt);
    } else if (portal == API_NEWGROUND && service<NewgroundsClient>()) {
        load({NewgroundsClient::kClassName, EngineGlobal::newgrounds_api_url()},
             &ModuleExternalApi::connectNewgrounds);
    } else if (portal == API_KIZI && service<KiziClient>()) {
        connectKizi();
    } else {
        endAttempt();
    }
}

void ModuleExternalApi::load(const OutsideModule& module,
                             void (ModuleExternalApi::*connectClient)()) {
    // The client's pointer is set before endAttempt raises its event, so listeners can use getApi
    // straight away. If loading fails, the pointer stays null and the attempt ends all the same.
    module.load({this, [this, connectClient](bool loaded) {
                     if (loaded) {
                         (this->*connectClient)();
                     }
                     endAttempt();
                 }});
}

void ModuleExternalApi::connectKongregate() {
    kongregate_ = shared(*service<KongregateClient>());
    grantAccess(*kongregate_, settings().kongregate_hosts);
    kongregate_->connect();
}

void ModuleExternalApi::connectMindJolt() {
    mindjolt_ = shared(*service<MindJoltClient>());
    grantAccess(*mindjolt_, settings().mindjolt_hosts);
    // The container must be on the stage before connect, which receives it as the place to show
    // things.
    raiseContainer();
    mindjolt_->connect(EngineGlobal::module_game_info().mindjold_api_id(), container_);
}

void ModuleExternalApi::connectNewgrounds() {
    newgrounds_ = shared(*service<NewgroundsClient>());
    // Access is granted only to the host of the configured address. If the address cannot be
    // parsed, no host is granted and the connection is still tried.
    if (const auto address = parseAddress(EngineGlobal::newgrounds_api_url())) {
        grantAccess(*newgrounds_, {address->host});
    }
    raiseContainer();
    const auto& game = EngineGlobal::module_game_info();
    newgrounds_->connect(device().url, EngineGlobal::launch_vars(), game.newgrounds_api_id(),
                         game.newgrounds_encryption_key());
    // The popup is optional. It goes into the container, so raising the container also raises the
    // popup.
    if (const auto popup = newgrounds_->createMedalPopup()) {
        popup->setPosition(kMedalPopupPosition);
        container_->addChild(popup);
    }
}

void ModuleExternalApi::connectKizi() {
    auto& client = *service<KiziClient>();
    // Kizi has no module to load, so this answer ends the attempt instead of load. The pointer is
    // set only on a yes; a no leaves it null. The client is held by reference and must outlive the
    // answer.
    const auto onAnswer = [this, &client](bool connected) {
        if (connected) {
            kizi_ = shared(client);
        }
        endAttempt();
    };
    const auto& game = EngineGlobal::module_game_info();
    client.setContext(game.kizi_game_name(), game.kizi_encryption_key());
    client.connect(device().url, EngineGlobal::launch_vars(), kKiziLogLevel,
                   answerWithin(kConnectLimitMs, {this, onAnswer}));
}

void ModuleExternalApi::endAttempt() {
    // Set before the event, so that a listener which asks external_api_initialized gets true.
    initialized_ = true;
    EngineEvent::raise(EngineEvent::EXTERNAL_API_INITIALIZED);
}

// With top_score on, this returns without an event, since the score is not the outside portal's.
// The same holds when no portal is chosen and for a temporary score with MindJolt. For Kongregate
// and Newgrounds, an unconnected client counts as not sent.
void ModuleExternalApi::submit_score(std::string_view /*boardId*/, std::string_view boardName,
                                     double score, bool temporary) {
    if (EngineGlobal::module_game_info().top_score()) {
        return;
    }
    const auto portal = active();
    if (portal == API_KONGREGATE) {
        endSubmission(kongregate_ && kongregate_->submitStatistic(boardName, score));
    } else if (portal == API_NEWGROUND) {
        endSubmission(newgrounds_ && newgrounds_->sendScore(boardName, score));
    } else if (portal == API_MINDJOLT && !temporary) {
        submitToMindJolt(boardName, score);
    } else if (portal == API_KIZI) {
        // Kizi never says whether it took a score.
        if (kizi_) {
            kizi_->reportScore(boardName, score);
        }
        endSubmission(true);
    }
}

// Ends through endSubmission on each path: at once when not connected or refused, otherwise on the
// client's callback or at the time limit.
void ModuleExternalApi::submitToMindJolt(std::string_view boardName, double score) {
    if (!mindjolt_) {
        endSubmission(false);
        return;
    }
    raiseContainer();
    const bool hasBoards = Value(EngineGlobal::module_game_info().mindjold_leaderboard()).toFlag();
    // With leader boards set, the name is passed in lower case, so "High Scores" becomes "high
    // scores"; without them no board is named.
    const auto board = hasBoards ? std::optional(toLower(boardName)) : std::nullopt;
    const auto end = answerWithin(kScoreLimitMs, {this, endSubmission});
    // The client's callback carries no result, so its arrival is taken as sent. The wrapper
    // supplies the true that end expects.
    if (!mindjolt_->submitScore(score, board, {this, [end] { end(true); }})) {
        end(false);
    }
}

void ModuleExternalApi::unlock_achivment(std::string_view /*id*/, std::string_view name,
                                         double /*value*/) {
    // Tests the connected clients and not active, so a portal that was chosen but failed gets
    // nothing. Kongregate and MindJolt are passed no medals.
    if (newgrounds_) {
        raiseContainer();
        newgrounds_->unlockMedal(name);
    } else if (kizi_) {
        kizi_->reportScore(name, kKiziMedalScore);
    }
}

// Takes the names of TavrolinApiExternalApi, not the API_ constants of this class. An unknown name
// gives null, just like a portal that is not connected.
std::shared_ptr<OutsideClient> ModuleExternalApi::getApi(std::string_view name) const {
    if (name == TavrolinApiExternalApi::KONGREGATE) {
        return kongregate_;
    }
    if (name == TavrolinApiExternalApi::MINDJOLT) {
        return mindjolt_;
    }
    if (name == TavrolinApiExternalApi::NEWGROUND) {
        return newgrounds_;
    }
    return name == TavrolinApiExternalApi::KIZI ? kizi_ : nullptr;
}

void ModuleExternalApi::raiseContainer() {
    // Adding the container again moves it to the front, above whatever has been added to the stage
    // since.
    EngineGlobal::stage().addChild(container_);
}

}  // namespace portal_engine
