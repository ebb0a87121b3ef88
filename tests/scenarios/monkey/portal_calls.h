#pragma once

#include <string>
#include <string_view>

#include "scenarios/monkey/dice.h"

namespace support {

/// A command of the pilot that calls the portal API as a game might, with good arguments or bad, or
/// that calls the game as its hosting page might. `picture` names a PNG file.
std::string anyPortalCall(Dice& dice, std::string_view picture);

}  // namespace support
