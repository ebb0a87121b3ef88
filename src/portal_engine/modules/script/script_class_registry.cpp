/*
 * Ties the class names that scripts write to the classes that implement their dialogs and
 * gateways. The constructor fills two maps, of factories for dialogs and of factories with an
 * operation test for gateways. The has functions answer from these maps without building anything,
 * which lets a script be checked before it runs, while the create functions build a new object at
 * each call.
 */
#include "portal_engine/modules/script/script_class_registry.h"

#include "platform/core/run.h"
#include "portal_engine/modules/forms/form_achivments.h"
#include "portal_engine/modules/forms/form_alert.h"
#include "portal_engine/modules/forms/form_challenge.h"
#include "portal_engine/modules/forms/form_intro.h"
#include "portal_engine/modules/forms/form_login.h"
#include "portal_engine/modules/forms/form_login_waiting_request.h"
#include "portal_engine/modules/forms/form_pause.h"
#include "portal_engine/modules/forms/form_preloader.h"
#include "portal_engine/modules/forms/form_rate_level.h"
#include "portal_engine/modules/forms/form_send_gallery.h"
#include "portal_engine/modules/forms/form_send_level.h"
#include "portal_engine/modules/forms/form_send_url_to_friends.h"
#include "portal_engine/modules/forms/form_submit_score.h"
#include "portal_engine/modules/forms/form_top_panel.h"
#include "portal_engine/modules/forms/form_view_achivments.h"
#include "portal_engine/modules/forms/form_view_score.h"
#include "portal_engine/remoting/gateways/game_gateway.h"
#include "portal_engine/remoting/gateways/user_gateway.h"

namespace portal_engine {

using namespace platform;

ScriptClassRegistry::ScriptClassRegistry() {
    // The text is what a script has to write, letter for letter, so changing its spelling makes
    // the scripts that use it name an unknown class.
    addForm<FormAchivments>("FormAchivments");
    addForm<FormAlert>("FormAlert");
    addForm<FormChallenge>("FormChallenge");
    addForm<FormIntro>("FormIntro");
    addForm<FormLogin>("FormLogin");
    addForm<FormLoginWaitingRequest>("FormLoginWaitingRequest");
    addForm<FormPause>("FormPause");
    addForm<FormPreloader>("FormPreloader");
    addForm<FormRateLevel>("FormRateLevel");
    addForm<FormSendGallery>("FormSendGallery");
    addForm<FormSendLevel>("FormSendLevel");
    addForm<FormSendUrlToFriends>("FormSendUrlToFriends");
    addForm<FormSubmitScore>("FormSubmitScore");
    addForm<FormTopPanel>("FormTopPanel");
    addForm<FormViewAchivments>("FormViewAchivments");
    addForm<FormViewScore>("FormViewScore");

    // A gateway registered this way needs a constructor without arguments, unlike a dialog, which
    // takes the root and its skins.
    addGateway<GameGateway>("GameGateway");
    addGateway<UserGateway>("UserGateway");
}

std::shared_ptr<Form> ScriptClassRegistry::createForm(std::string_view className, const Root& root,
                                                      const Form::Skins& skins) const {
    const auto factory = forms_.find(className);
    if (factory == forms_.end()) {
        return nullptr;
    }
    auto form = factory->second(root, skins);
    // The factory only constructs the dialog; these two calls finish it, in this order, before
    // anyone else holds it.
    form->ini();
    form->iniEvents();
    return form;
}

std::shared_ptr<RemotingEngineGateway> ScriptClassRegistry::createGateway(
    std::string_view className) const {
    const auto found = gateways_.find(className);
    // The registry keeps no hold on what it creates, so the gateway lives as long as its users
    // keep it.
    return found == gateways_.end() ? nullptr : found->second.create();
}

bool ScriptClassRegistry::hasOperation(std::string_view className,
                                       std::string_view operation) const {
    const auto found = gateways_.find(className);
    // The first test has to stay first, as there is no entry to ask behind the end of the map.
    return found != gateways_.end() && found->second.hasOperation(operation);
}

ScriptClassRegistry& scriptClasses() {
    return perRun<ScriptClassRegistry>();
}

}  // namespace portal_engine
