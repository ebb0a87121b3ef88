#pragma once

#include <memory>

#include "platform/display/sprite.h"
#include "portal_engine/modules/prototype_module_static.h"

namespace portal_engine {

class RoundRect;

/// The backdrop behind the dialogs while the engine is modal: a gradient, the skin's picture, and
/// an indicator that shows while a module waits for the portal.
class ModuleMainBackground final : public PrototypeModuleStatic {
public:
    /// Takes one flag: the indicator shows from the start, until the first request stops.
    void activate(const platform::List& arguments = {}) override;
    void clearModule() override;

private:
    void iniEvents() override;
    void clearEvents() override;
    void startAction() override;
    void iniModule() override;
    void iniModuleSkin() override;

    void onSkin(std::shared_ptr<SkinItem> skin);
    void addSkinElements();
    void layOut();
    void showIndicator();
    void hideIndicator();

    // All null while the backdrop is down; the last two also when the skin has no look.
    std::shared_ptr<RoundRect> panel_;
    std::shared_ptr<platform::Sprite> picture_;
    std::shared_ptr<platform::Sprite> indicator_;
    platform::Rect naturalBounds_;
    bool requesting_ = false;
};

}  // namespace portal_engine
