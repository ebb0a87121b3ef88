#pragma once

#include <memory>

#include "platform/display/sprite.h"
#include "portal_engine/modules/interfaces/i_module.h"

namespace portal_engine {

class SkinItem;

/// The base of the modules that need no script and do all their work in their own code.
class PrototypeModuleStatic : public platform::Object, public IModule {
public:
    /// A module that takes arguments keeps them first, and then calls this.
    void activate(const platform::List& /*arguments*/ = {}) override {
        iniEvents();
        startAction();
    }

    /// Takes the module off the stage.
    virtual void clearModule() {}

protected:
    virtual void iniEvents() {}
    virtual void clearEvents() {}
    /// The module's work, once it listens.
    virtual void startAction() {}
    /// Puts the module's root on the stage and asks for its skin.
    virtual void iniModule() {}
    /// Builds the display, once the skin is in.
    virtual void iniModuleSkin() {}

    // For a module that shows something: its root while it is up, and its skin once that is in.
    std::shared_ptr<platform::Sprite> sp_module;
    std::shared_ptr<SkinItem> obj_module;
};

}  // namespace portal_engine
