#pragma once

#include <string_view>

namespace game {

/// An entry of the unit catalogue.
struct GameUnitVO {
    std::string_view id;
    /// One of the unit kinds of `Constants`.
    std::string_view type;
};

}  // namespace game
