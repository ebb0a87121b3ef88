/*
 * Drives the bar's form: startAction shows it, iniPanel chooses its parts, a sign-in is passed to
 * the engine as an action, and a finished sign-out is announced by an event. A frame listener,
 * present between iniEvents and clearEvents, keeps the module above the rest of the stage.
 */
#include "portal_engine/modules/module_top_panel.h"

#include "platform/display/runtime_stage.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_actions.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/forms/form_top_panel.h"
#include "portal_engine/remoting/gateways/user_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr std::string_view kPanel = ":form:profile";

}  // namespace

ModuleTopPanel::ModuleTopPanel()
    : PrototypeModule(MODULE_TOP_PANEL, ModuleScript::builtIn("top_panel")) {
    addHandler("startAction", &ModuleTopPanel::startAction);
    addHandler("loginHandler", &ModuleTopPanel::loginHandler);
    addHandler("handlerRemotingUserLogout", &ModuleTopPanel::handlerRemotingUserLogout);
    // This error handler signs the player out just as a good reply does, whereas a reply with some
    // other error code leaves the player signed in.
    addHandler("handlerErrorRemotingUserLogout", &ModuleTopPanel::signOut);
}

void ModuleTopPanel::iniPanel(bool profile, bool music, bool sound, bool language, bool pause,
                              bool fullScreen) {
    variables.set("b_profile", profile);
    variables.set("b_music", music);
    variables.set("b_sound", sound);
    variables.set("b_language", language);
    variables.set("b_pause", pause);
    variables.set("b_full_screen", fullScreen);
    // The variables hold the choice for a form that does not exist yet; one that does is told
    // directly as well.
    if (Form* panel = getFormByID(kPanel)) {
        panel->iniData({profile, music, sound, language, pause, fullScreen});
    }
}

void ModuleTopPanel::iniEvents() {
    EngineGlobal::stage().addEventListener(Stage::ENTER_FRAME, this, &ModuleTopPanel::stayOnTop);
    PrototypeModule::iniEvents();
}

void ModuleTopPanel::clearEvents() {
    EngineGlobal::stage().removeEventListeners(Stage::ENTER_FRAME, this);
    PrototypeModule::clearEvents();
}

void ModuleTopPanel::handlerStageResize() {
    sp_module->setPosition({0, 0});
}

void ModuleTopPanel::startAction() {
    execute(":form:profile:set:profile");
}

void ModuleTopPanel::loginHandler() {
    EngineGlobal::engine().action({EngineActions::LOGIN});
}

void ModuleTopPanel::handlerRemotingUserLogout(const RemotingReply& reply) {
    // A session that the portal does not know has ended already.
    if (reply.ok() || reply.code == UserGateway::SESSION_ERROR) {
        signOut();
    } else if (auto* panel = getFormByID<FormTopPanel>(kPanel)) {
        // The sign-out did not go through, so the button is given back for another try.
        panel->enableLogout();
    }
}

void ModuleTopPanel::signOut() {
    EngineEvent::raise(EngineEvent::USER_IS_LOGOUTED);
}

void ModuleTopPanel::stayOnTop() {
    Stage& stage = EngineGlobal::stage();
    // The last child lies on top. Comparing first means that the module is added again only on a
    // frame where something else has taken that place, and the parent check keeps a module that is
    // not on display from being put there.
    if (sp_module->parent() && stage.children().back() != sp_module) {
        stage.addChild(sp_module);
    }
}

}  // namespace portal_engine
