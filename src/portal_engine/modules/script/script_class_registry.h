#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

class RemotingEngineGateway;

/// The dialogs and gateways that a module script can name, by their plain class names.
class ScriptClassRegistry {
public:
    /// Holds all of the engine's own classes.
    ScriptClassRegistry();

    /// Each takes the place of an earlier class of that name. A gateway tells by its static
    /// `hasOperation` which operations a script can call.
    template <class Dialog>
    void addForm(std::string className) {
        forms_[std::move(className)] = [](const Root& root, const Form::Skins& skins) {
            return std::make_shared<Dialog>(root, skins);
        };
    }
    template <class Gateway>
    void addGateway(std::string className) {
        gateways_[std::move(className)] = {[] { return std::make_shared<Gateway>(); },
                                           &Gateway::hasOperation};
    }

    /// A dialog that is built and listening, hidden on the root; null for an unknown name.
    std::shared_ptr<Form> createForm(std::string_view className,
                                     const std::shared_ptr<platform::Sprite>& root,
                                     const Form::Skins& skins) const;
    /// Null for an unknown name.
    std::shared_ptr<RemotingEngineGateway> createGateway(std::string_view className) const;

    bool hasForm(std::string_view className) const { return forms_.contains(className); }
    bool hasGateway(std::string_view className) const { return gateways_.contains(className); }
    /// False for an unknown class too.
    bool hasOperation(std::string_view className, std::string_view operation) const;

private:
    using Root = std::shared_ptr<platform::Sprite>;
    using FormFactory = std::function<std::shared_ptr<Form>(const Root&, const Form::Skins&)>;
    struct GatewayClass {
        std::function<std::shared_ptr<RemotingEngineGateway>()> create;
        bool (*hasOperation)(std::string_view operation);
    };

    std::map<std::string, FormFactory, std::less<>> forms_;
    std::map<std::string, GatewayClass, std::less<>> gateways_;
};

ScriptClassRegistry& scriptClasses();

}  // namespace portal_engine
