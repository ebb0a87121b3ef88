#pragma once

#include <memory>

#include "platform/display/input/context_menu.h"
#include "portal_engine/modules/prototype_module_static.h"

namespace portal_engine {

/// The right-click menu over the game: the portal's links, the game's languages and the versions.
class ModuleContextMenu final : public PrototypeModuleStatic {
public:
    ModuleContextMenu();

    /// Installs the menu, once the game's settings are in.
    void activate(const platform::List& arguments = {}) override;
    /// Gives the menu to the application's root.
    void iniMenu();
    /// An empty menu while the settings turn it off.
    std::shared_ptr<platform::ContextMenu> getContextMenu() const;

private:
    void iniEvents() override;
    void fillMenu();
    void addLink(std::string_view phrase, std::string_view link, bool separated);
    void addLanguages();

    std::shared_ptr<platform::ContextMenu> menu_;
};

}  // namespace portal_engine
