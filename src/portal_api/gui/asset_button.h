#pragma once

#include <memory>
#include <string_view>

#include "platform/display/sprite.h"

namespace portal_api {

/// Where a ready-made button puts itself.
struct ButtonPlace {
    /// Without one the button waits for its owner to add it.
    platform::Sprite* container = nullptr;
    double x = 0;
    double y = 0;
    double scale = 1;
};

/// A ready-made portal button for a game's screens; by itself, a link to the portal. Its look and
/// visibility are settled when it is made, and never asked again.
///
///     AssetButton::make<AssetSendSetButton>({&menu, 40, 500}, mySet);
class AssetButton : public platform::Sprite {
public:
    /// Raised on a subclass's button just before it acts, while its payload can still be replaced.
    static constexpr std::string_view VALIDATE = "validate";

    /// The button, ready and placed. The payload goes to the class's constructor.
    template <std::derived_from<AssetButton> Button = AssetButton, class... Payload>
    static std::shared_ptr<Button> make(const ButtonPlace& place = {}, Payload&&... payload) {
        auto button = std::make_shared<Button>(std::forward<Payload>(payload)...);
        static_cast<AssetButton&>(*button).complete(place);
        return button;
    }

    /// Takes the clicks.
    std::shared_ptr<platform::Sprite> btn_logo;

protected:
    using SkinGetter = std::shared_ptr<platform::Sprite> (*)();

    /// Makes `btn_logo` and decides whether the button shows.
    virtual void ini();
    virtual void handlerOnClick();
    virtual void validate();

    /// Takes the look from the engine's skin, or else from the symbol of that class.
    void buildLook(SkinGetter skinElement, std::string_view fallbackSymbol);
    /// Shows the button by that flag of the game settings.
    void showBySetting(std::string_view setting, bool withoutEngine);

private:
    void complete(const ButtonPlace& place);
};

}  // namespace portal_api
