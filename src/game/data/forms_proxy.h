#pragma once

#include <memory>

#include "game/data/by_name.h"
#include "platform/mvc/facade.h"

namespace game {

class Form;

/// A class of screens, by its name.
struct FormClass {
    std::string_view key;
};

/// The classes that the screen registry can open.
struct Forms {
    static constexpr FormClass MainMenu{"MainMenu"};
    static constexpr FormClass GameForm{"GameForm"};
    static constexpr FormClass HelpForm{"HelpForm"};
    static constexpr FormClass Shop{"Shop"};
    static constexpr FormClass SettingsForm{"SettingsForm"};
    static constexpr FormClass LevelResultForm{"LevelResultForm"};
    static constexpr FormClass LevelFailForm{"LevelFailForm"};
    static constexpr FormClass VictoryForm{"VictoryForm"};
};

/// The open screens.
class FormsProxy final : public platform::Proxy {
public:
    static constexpr std::string_view NAME = "FormsProxy";

    /// A screen is here from its creation until it is asked to close; it may still fade out then.
    ByName<std::shared_ptr<Form>> dicForms;

    /// The open screen of that class; null when there is none.
    static std::shared_ptr<Form> openForm(FormClass formClass) {
        const auto* forms = platform::facade().retrieveProxy<FormsProxy>(NAME);
        return forms ? valueByName(forms->dicForms, formClass.key) : nullptr;
    }
};

}  // namespace game
