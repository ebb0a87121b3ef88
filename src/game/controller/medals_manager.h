#pragma once

#include <string_view>

namespace game {

/// Awards the medals. It keeps no record of them: a level won again asks for its medal again.
struct MedalsManager {
    /// For a campaign level just won, or a survival step just counted.
    static void chekcAndShowMedals();
};

}  // namespace game
