#pragma once

#include "addons/depositary/atlas_depositary.h"

namespace addons {

/// The framework's own depositary. It has no atlases, so all its textures come from symbols.
class AddonsDepositary final : public KelvarixGameFrameworkAbstractAtlasDepositary {
public:
    static constexpr std::string_view NAME = "addon_atlas";

    AddonsDepositary() : KelvarixGameFrameworkAbstractAtlasDepositary(NAME, {}, {}) {}
};

}  // namespace addons
