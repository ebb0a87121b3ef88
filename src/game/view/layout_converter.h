#pragma once

#include "game/data/vo/form_vo.h"

namespace game {

/// Adds to `screen` an element for each named child of `layout` that has a class, in the layout's
/// order, with its pictures from the game's atlases.
///
/// A text field gives a text field. Otherwise the name decides: one with "Btn" in it gives a button
/// (with "Switcher" or "Radio" too, that toggle), and any other a frame clip.
FormVO convertLayout(const platform::Sprite& layout, platform::Sprite& screen, bool keepScale);

}  // namespace game
