#pragma once

#include "game/data/by_name.h"
#include "platform/mvc/facade.h"

namespace game {

/// The state that the bonus manager and the two bonus panels share, by bonus identifier.
class BonusesProxy final : public platform::Proxy {
public:
    static constexpr std::string_view NAME = "BonusesProxy";

    /// Set by a use of the bonus, and taken off when its stock runs out. While it stands the bonus
    /// gets no grant.
    ByName<bool> dicActiveBonuses;
    /// The charges, as the panel last wrote them.
    ByName<int> dicBonusCount;
    /// The configured grant has been given in this run of the program.
    ByName<bool> dicBonusTaked;

    /// After a survival game, forgets the grants.
    void clear();
};

}  // namespace game
