/*
 * Builds the button in steps that make() starts once the object exists: complete() calls the
 * virtual ini() for the look, places the button and then listens for clicks. Running after
 * construction lets a subclass's ini() take effect and lets shared(*this) find an owner.
 */
#include "portal_api/gui/asset_button.h"

#include "platform/display/input/pointer_event.h"
#include "platform/display/symbols/symbol_library.h"
#include "portal_api/classes/tavrolin_api_internal_event.h"
#include "portal_api/gui/state_button.h"
#include "portal_api/tavrolin_api.h"

namespace portal_api {

using namespace platform;

namespace {

/// The button seems to give way under the pointer.
constexpr double kOverOffset = 2;

std::shared_ptr<Sprite> ownSymbol(std::string_view className) {
    return symbols("application").create(className);
}

}  // namespace

void AssetButton::ini() {
    const auto design = ownSymbol("AssetButton");
    addChild(design);
    btn_logo = design->child<Sprite>("btn_logo");
    // The design must contain a child of this name, as the pointer is used at once.
    btn_logo->handCursor = true;
}

void AssetButton::handlerOnClick() {
    TavrolinApi::navigateTo(TavrolinApiLinks::TO_PORTAL_BY_LOGO);
}

void AssetButton::validate() {
    dispatchEvent(VALIDATE);
}

void AssetButton::buildLook(SkinGetter skinElement, std::string_view fallbackSymbol) {
    auto up = skinElement();
    auto over = skinElement();
    // If either sprite is missing, both are replaced, so the two states don't mix skin and
    // fallback.
    if (!up || !over) {
        up = ownSymbol(fallbackSymbol);
        over = ownSymbol(fallbackSymbol);
    }
    over->y += kOverOffset;
    btn_logo = add<StateButton>(up, over);
    btn_logo->name = "btn_logo";
}

void AssetButton::showBySetting(std::string_view setting, bool withoutEngine) {
    const Value flag =
        TavrolinApiExtended::action({TavrolinApiInternalEvent::GET_GAME_INFO, setting});
    // No answer is different from a false flag: only the first leaves the choice to withoutEngine.
    visible = flag.isNone() ? withoutEngine : flag.toFlag();
}

void AssetButton::complete(const ButtonPlace& place) {
    ini();
    // Without a container the position and scale are ignored too.
    if (place.container) {
        setPosition({place.x, place.y});
        setScale(place.scale);
        place.container->addChild(shared(*this));
    }
    btn_logo->addEventListener(PointerEvent::CLICK, this, &AssetButton::handlerOnClick);
}

}  // namespace portal_api
