#pragma once

#include "platform/store/phrasebook.h"

namespace addons {

/// The state behind `KelvarixGameFrameworkAddonsLocalisation`.
struct AddonsPhrasebook : platform::Phrasebook {
    AddonsPhrasebook();
};

/// The texts of the notifications and of the rating prompt, and the language that they come in.
class KelvarixGameFrameworkAddonsLocalisation : public platform::Localisation<AddonsPhrasebook> {
public:
    /// Takes the device's language, or English when that is not selectable.
    static void ini();
};

}  // namespace addons
