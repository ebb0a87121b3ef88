#include "portal_engine/modules/script/script_class_registry.h"

#include "platform/core/run.h"
#include "portal_engine/remoting/gateways/game_gateway.h"
#include "portal_engine/remoting/gateways/user_gateway.h"

namespace portal_engine {

using namespace platform;

ScriptClassRegistry::ScriptClassRegistry() {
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
    form->ini();
    form->iniEvents();
    return form;
}

std::shared_ptr<RemotingEngineGateway> ScriptClassRegistry::createGateway(
    std::string_view className) const {
    const auto factory = gateways_.find(className);
    return factory == gateways_.end() ? nullptr : factory->second();
}

ScriptClassRegistry& scriptClasses() {
    return perRun<ScriptClassRegistry>();
}

}  // namespace portal_engine
