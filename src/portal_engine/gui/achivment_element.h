#pragma once

#include <memory>
#include <string_view>

#include "platform/core/scheduler.h"
#include "portal_engine/gui/medal_face.h"

namespace portal_engine {

/// The toast of one medal: it fades in at a slot of a stack, stays for a moment and fades away.
/// Slot 0 stands just above the origin of its layer.
class AchivmentElement final : public platform::EventDispatcher {
public:
    /// Raised when the toast begins to fade away, which frees its slot.
    static constexpr std::string_view CLOSE = "close";

    /// Puts the skin on the layer, hidden. The picture, when one was asked for beforehand, takes
    /// the place of the skin's "image"; without one it is asked for now.
    AchivmentElement(platform::Sprite& layer, std::shared_ptr<platform::Sprite> skin,
                     std::shared_ptr<StructureAchivment> medal,
                     std::shared_ptr<platform::Sprite> picture = nullptr);

    const StructureAchivment& structure_achivment() const { return *medal_; }

    void activate(int slot);
    void iniPosition(int slot);
    /// Glides there.
    void changePosition(int slot);

private:
    double slotY(int slot) const;
    void hold();
    void fadeAway();

    std::shared_ptr<platform::Sprite> skin_;
    std::shared_ptr<StructureAchivment> medal_;
    MedalFace face_;
    platform::Timer timer_;
};

}  // namespace portal_engine
