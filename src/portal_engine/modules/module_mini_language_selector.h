#pragma once

#include <memory>
#include <vector>

#include "platform/display/sprite.h"
#include "portal_engine/modules/prototype_module_static.h"

namespace portal_engine {

/// A strip of flags that drops in at the top of the stage, for choosing the language. It goes when
/// any dialog module closes.
class ModuleMiniLanguageSelector final : public PrototypeModuleStatic {
public:
    void clearModule() override;

private:
    void iniEvents() override;
    void clearEvents() override;
    void startAction() override;
    void iniModule() override;
    void iniModuleSkin() override;

    void onSkin(std::shared_ptr<SkinItem> skin);
    void makeFlags();
    void arrange();
    void centre();
    void showLanguage();
    const platform::Sprite* currentFlag() const;

    std::shared_ptr<platform::Sprite> marker_;
    std::shared_ptr<platform::Sprite> caption_;
    std::vector<std::shared_ptr<platform::Sprite>> arr_buttons_;
    /// The panel's width, once built.
    double width_ = 0;
};

}  // namespace portal_engine
