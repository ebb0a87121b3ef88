/*
 * Creates the portal's asset buttons with and without an engine and checks their skin, visibility
 * and click action. The engine stub answers each question a button asks and keeps the latest
 * arguments, so a test can read what a click finally sent.
 */
#include "portal_api/gui/asset_button.h"

#include <gmock/gmock.h>

#include "platform/core/run.h"
#include "platform/display/input/pointer_event.h"
#include "platform/display/quad.h"
#include "portal_api/assets/content_buttons.h"
#include "portal_api/assets/link_buttons.h"
#include "portal_api/classes/portal_engine.h"
#include "portal_api/classes/tavrolin_api_global.h"

namespace portal_api {
namespace {

using namespace platform;

/// Has a skin element for the send-set button only, and switches only that button on.
class SparseEngine final : public PortalEngine {
public:
    // Anything it does not know gets an empty value, which makes a button fall back on its own
    // symbol. Asked for game info, it says true for "send_set" and false for the rest.
    Value action(const List& arguments) override {
        last = arguments;
        if (arguments[0] == "action_get_send_set_button") {
            auto element = std::make_shared<Sprite>();
            element->setClassName("AssetButtonSendSet");
            element->add<Quad>(40, 20, kWhite);
            return element;
        }
        if (arguments[0] == "api_get_game_info") {
            return arguments[1] == "send_set";
        }
        return arguments[0] == "action_navigate" ? Value(true) : Value();
    }

    List last;
};

class AssetButtons : public testing::Test {
protected:
    // The skin is the first child of btn_logo, so its class name tells which one was chosen. A
    // button without a skin would break this.
    static std::string lookOf(const AssetButton& button) {
        return button.btn_logo->children().front()->className();
    }
    static void click(AssetButton& button) {
        button.btn_logo->dispatchEvent(PointerEvent(PointerEvent::CLICK, {}));
    }

    // Declared first, so the run exists before the engine is made and outlives the fixture's hold
    // on it.
    platform::Run run;
    std::shared_ptr<SparseEngine> engine = std::make_shared<SparseEngine>();
};

TEST_F(AssetButtons, WithoutAnEngineTheyUseTheirOwnSymbolsAndOnlyTheSendButtonsHide) {
    // The site name picks the logo's skin, as the fourth row expects.
    TavrolinApiGlobal::set_site_name("quandelor");
    const std::tuple<std::shared_ptr<AssetButton>, const char*, bool> buttons[] = {
        {AssetButton::make<AssetAppleAppStore>(), "AssetAppStoreButtonSkin", true},
        {AssetButton::make<AssetAndroidAppStore>(), "AssetAndroidButtonSkin", true},
        {AssetButton::make<AssetBlackBerryAppStore>(), "AssetBlackBerryButtonSkin", true},
        {AssetButton::make<AssetPortalLogo>(), "AssetQuandelorLogoButtonSkin", true},
        {AssetButton::make<AssetSaveImageButton>(), "AssetSaveButtonSkin", true},
        {AssetButton::make<AssetSendSetButton>(), "AssetSendSetButtonSkin", false},
        {AssetButton::make<AssetSendImageGalleryButton>(), "AssetSendGalleryButtonSkin", false},
    };
    for (const auto& [button, look, shown] : buttons) {
        EXPECT_EQ(lookOf(*button), look);
        EXPECT_EQ(button->visible, shown) << look;
    }
}

TEST_F(AssetButtons, TheEngineDecidesLookAndVisibilityAndValidateMayReplaceThePayload) {
    TavrolinApiGlobal::setEngine(engine);
    // This engine does not switch the store button on, so it hides, although it is shown when
    // there is no engine.
    EXPECT_FALSE(AssetButton::make<AssetAppleAppStore>()->visible);

    const auto screen = std::make_shared<Sprite>();
    const auto button = AssetButton::make<AssetSendSetButton>({screen.get(), 10, 20, 2});
    EXPECT_EQ(lookOf(*button), "AssetButtonSendSet");
    // The 40 by 20 skin at (10, 20), scaled by 2, reaches to (90, 60), so this point lies just
    // inside its far corner. The hit belongs to btn_logo, not to the quad in it.
    EXPECT_EQ(screen->hitTest({89, 59}), button->btn_logo.get());

    // The listener runs before the payload is sent, so the text set here is the one that reaches
    // the engine.
    button->addEventListener(AssetButton::VALIDATE, &run, [&] { button->iniSet("late"); });
    click(*button);
    EXPECT_EQ(engine->last, (List{"action_send_set", "late"}));
}

TEST_F(AssetButtons, APlainOneLeadsToThePortalWithoutValidating) {
    TavrolinApiGlobal::setEngine(engine);
    const auto button = AssetButton::make();
    // Fails the test if the event is sent at all: a plain button goes straight to navigation.
    button->addEventListener(AssetButton::VALIDATE, &run, [] { ADD_FAILURE(); });
    click(*button);
    EXPECT_EQ(engine->last, (List{"action_navigate", "portal-logo"}));
}

}  // namespace
}  // namespace portal_api
