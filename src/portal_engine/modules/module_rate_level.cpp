/*
 * Rates the shared level as good or bad and picks the next step from the portal's reply.
 * chooseGood and chooseBad only store the choice in good_; sendRating later turns it into one of
 * two gateway commands. The reply ends in handlerRemotingRateLevel, which finishes, asks for a
 * login or shows an alert.
 */
#include "portal_engine/modules/module_rate_level.h"

#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/modules/module_get_level.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr int kGoodRating = 5;
constexpr int kBadRating = 0;

}  // namespace

ModuleRateLevel::ModuleRateLevel()
    : PrototypeModule(MODULE_RATE_LEVEL, ModuleScript::builtIn("rate_level")) {
    addCloseHandler("handlerOnCloseButton", EngineCloseEvent::RATE_LEVEL_ON_CLOSE_BUTTON);
    closeAtOnceWith(EngineCloseEvent::RATE_LEVEL_ON_CLOSE_BUTTON);
    addCloseHandler("handlerOnResult", EngineCloseEvent::RATE_LEVEL_ON_RESULT);
    addHandler("chooseGood", &ModuleRateLevel::chooseGood);
    addHandler("chooseBad", &ModuleRateLevel::chooseBad);
    addHandler("sendRating", &ModuleRateLevel::sendRating);
    addHandler("handlerRemotingRateLevel", &ModuleRateLevel::handlerRemotingRateLevel);
    variables.set("rate_good", kGoodRating);
    variables.set("rate_bad", kBadRating);
}

void ModuleRateLevel::activate(const List& /*arguments*/) {
    if (const auto& id = EngineGlobal::module_get_level().level_id()) {
        // The identifier is stored before the base activation, so that the dialog's script starts
        // with it in place.
        variables.set("level_id", *id);
        PrototypeModule::activate();
    } else {
        close(EngineCloseEvent::RATE_LEVEL_ON_CLOSE_BUTTON);
    }
}

void ModuleRateLevel::chooseGood() {
    good_ = true;
}

void ModuleRateLevel::chooseBad() {
    good_ = false;
}

void ModuleRateLevel::sendRating() {
    execute(good_ ? ":gateway:game:set:rate_level_good" : ":gateway:game:set:rate_level_bad");
}

void ModuleRateLevel::handlerRemotingRateLevel(const RemotingReply& reply) {
    if (reply.ok()) {
        execute(":function:handlerOnResult");
    } else if (reply.code == GameGateway::SESSION_ERROR) {
        // A refused session leads to the login form instead of the alert, since the player can
        // mend that by signing in.
        execute(":module:login:set:login_for_rate_level");
    } else {
        execute(":form:alert:set:error_remoting_rate_level");
    }
}

}  // namespace portal_engine
