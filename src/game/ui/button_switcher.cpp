/*
 * Switches itself: its own TRIGGERED event plays the click and flips the flag, and the flag picks
 * the blend mode. Code can set the state through setIncluded, which plays no sound.
 */
#include "game/ui/button_switcher.h"

#include "game/controller/sounds_repository.h"
#include "game/media/sound_fx.h"

using namespace platform;

namespace game {

ButtonSwitcher::ButtonSwitcher(Texture upState, std::string_view text, Texture downState,
                               BlendMode blend)
    : Button(std::move(upState), text, std::move(downState)), blend_(blend) {
    addEventListener(TRIGGERED, this, &ButtonSwitcher::onTriggered);
}

void ButtonSwitcher::setIncluded(bool included) {
    included_ = included;
    blendMode = included ? blend_ : BlendMode::Normal;
}

void ButtonSwitcher::onTriggered() {
    SoundFX::play(SoundsRepository::ASSET_SOUND_CLICK);
    setIncluded(!included_);
}

}  // namespace game
