/*
 * Ties the framework's atlas depositary to fixed paths under one name; both lists run in the same
 * order, so an atlas has one index in both.
 */
#pragma once

#include "addons/depositary/atlas_depositary.h"

namespace game {

/// The game's three texture atlases.
class GameAtlasDepositary final : public addons::KelvarixGameFrameworkAbstractAtlasDepositary {
public:
    GameAtlasDepositary()
        : KelvarixGameFrameworkAbstractAtlasDepositary(
              "game_depositary",
              {"dep/xml/assets_1.xml", "dep/xml/assets_2.xml", "dep/xml/assets_3.xml"},
              {"dep/@/assets_1.@", "dep/@/assets_2.@", "dep/@/assets_3.@"}) {}
};

}  // namespace game
