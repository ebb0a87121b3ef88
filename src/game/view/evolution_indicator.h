#pragma once

#include "platform/display/frame_clip.h"
#include "platform/display/sprite.h"
#include "platform/display/text/text_field.h"

namespace game {

/// The marker on the play screen's evolution bar: the unit that the level asks for, and how many of
/// it are still missing.
class EvolutionIndicator final : public platform::Sprite {
public:
    EvolutionIndicator();

    /// Slides to that unit's place on the bar. A unit without a place leaves the marker as it is.
    void pointAt(std::string_view unitId);
    /// Never shows less than 0.
    void showMissing(int count);
    /// For a game without a goal.
    void hide();

private:
    std::shared_ptr<platform::FrameClip> evolutionMc_;
    std::shared_ptr<platform::TextField> evoTf_;
};

}  // namespace game
