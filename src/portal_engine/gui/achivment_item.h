#pragma once

#include <memory>

#include "portal_engine/gui/medal_face.h"
#include "portal_engine/gui/prototype_gui_element.h"

namespace portal_engine {

/// A row of the medal list. It turns to held when its medal is unlocked while it is shown. Every
/// part of its skin is optional.
class AchivmentItem final : public PrototypeGUIElement {
public:
    AchivmentItem(platform::Sprite* target, std::shared_ptr<platform::Sprite> element,
                  std::shared_ptr<StructureAchivment> medal);

    const StructureAchivment& structure() const { return *medal_; }

private:
    void ini() override;
    void iniEvents() override;
    void clearEvents() override;
    void showFriend();
    void showTaken();
    void onMedalTaken(const platform::Event& event);

    std::shared_ptr<StructureAchivment> medal_;
    MedalFace face_;
};

}  // namespace portal_engine
