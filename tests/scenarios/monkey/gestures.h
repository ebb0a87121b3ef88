#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pilot/sighting.h"
#include "scenarios/monkey/dice.h"

namespace support {

/// Commands of the pilot, in their order.
using Script = std::vector<std::string>;

/// Makes up what a player who never thinks does next, from what is on the screen.
class Gestures {
public:
    /// What most gestures of a burst are about. With all of them equally likely, no board would
    /// ever fill and no form be sent.
    enum class Mood { Playing, Browsing, Wild };

    /// `picture` names a PNG file for the calls of the portal API that take one.
    Gestures(Dice& dice, std::string picture) : dice_(dice), picture_(std::move(picture)) {}

    Script next(Mood mood);
    /// For the moments between screens: as a level ends, beside an end screen or the pause
    /// screen, under the curtain, with the shop or help open. What is covered is tapped as well.
    Script atASeam();
    /// Takes every finger off the screen.
    Script letGo();

private:
    using Filter = std::function<bool(const pilot::Sighting&)>;

    Script tapTile();
    /// A player who thinks again: the pause, while the unit of a tap is still on its way.
    Script tapThenPause();
    Script carryUnit();
    Script closePanel();
    Script pressButton();
    Script tapAnything();
    Script dragAnything();
    Script useAnyFinger();
    Script pressTwoButtons();
    Script rightClick();
    Script useTopPanel();
    Script fillInForm();
    Script useKeyboard();
    Script changeWindow();
    Script callPortal();
    Script pause();

    platform::Point anywhere();
    platform::Point within(const platform::Rect& area);
    /// Both give a point anywhere when no such object is on the screen.
    platform::Point onAny(const Filter& wanted);
    platform::Point nearCenterOfAny(const Filter& wanted);
    std::optional<platform::Rect> areaOfAny(const Filter& wanted);
    Script drag(platform::Point from, platform::Point to);

    Dice& dice_;
    std::string picture_;
};

}  // namespace support
