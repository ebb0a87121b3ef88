/*
 * Checks the backdrop: how its picture is scaled and aligned, when its request indicator shows,
 * and that it is built once. The test serves a skin list with the wanted parameters, then sets the
 * screen size and activates the module. The backdrop's root is on the stage at once, but its
 * children come with the skin.
 */
#include "portal_engine/modules/module_main_background.h"

#include "portal_engine/modules/runtime_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;

class Backdrop : public RuntimeFixture {
protected:
    void show(const std::string& params = "") {
        // A single item marked as default leaves no choice of skin, and the parameters are
        // inserted as raw XML.
        portal.serve("/api/xml/skins.xml",
                     "<skins><main_background><main_background_skins><item default='1'>"
                     "<skin>a.skin</skin><params>" +
                         params +
                         "</params></item></main_background_skins></main_background></skins>");
        runtimeStage().resizeScreen(800, 600);
        serveSkins();
        EngineGlobal::module_main_background().activate();
    }

    Sprite& built() {
        const auto root = runtimeStage().child<Sprite>("backdrop");
        // Looks the root up first and then waits for its children, so the module must have been
        // activated before.
        waitUntil([&] { return root->numChildren() > 0; });
        return *root;
    }
};

TEST_F(Backdrop, PlacesThePictureAsTheSkinSays) {
    show("<scale>show_all</scale><align>right_bottom</align>");
    // The ground reaches 20 past the 800 by 600 screen in each direction.
    EXPECT_EQ(built().children().at(0)->bounds(nullptr), (Rect{0, 0, 820, 620}));
    runtimeStage().resizeScreen(3000, 600);
    auto picture = built().children().at(1);
    // On a screen this wide, show_all is bound by the height: the picture is 600 high and its
    // right edge lies at 3000.
    EXPECT_NEAR(picture->height(), 600, 0.01);
    EXPECT_NEAR(picture->x + picture->width(), 3000, 0.01);
    // The scene is moved inside the picture to stay in the middle of the screen. Its own x is
    // scaled with the picture, so the offset has to be divided by that scale to end at 1500.
    const double sceneX = static_cast<Sprite&>(*picture).child("scene")->x;
    EXPECT_NEAR(picture->x + sceneX * picture->scaleX, 1500, 0.01);

    openPage();
    show("<scale>no_border_all</scale><align>center_center</align>");
    picture = built().children().at(1);
    runtimeStage().resizeScreen(3000, 600);
    // With no_border_all the width decides instead. The picture fills 3000, runs over at the top
    // and bottom, and keeps its middle at 300.
    EXPECT_NEAR(picture->width(), 3000, 0.01);
    EXPECT_NEAR(picture->y + picture->height() / 2, 300, 0.01);
}

TEST_F(Backdrop, IndicatorFollowsTheLatestRequest) {
    show();
    EngineEvent::raise(EngineEvent::ENGINE_REQUEST_START);
    const auto indicator = built().child("indicator");
    EXPECT_TRUE(indicator->visible) << "asked for before the skin was in";

    EngineEvent::raise(EngineEvent::ENGINE_REQUEST_STOP);
    // The indicator has been asked to hide a moment ago. The new start must win over that, with
    // nothing left behind to hide it during the next second.
    host.wait(480);
    EngineEvent::raise(EngineEvent::ENGINE_REQUEST_START);
    EngineEvent::raise(EngineEvent::ENGINE_REQUEST_START);
    host.wait(1000);
    EXPECT_TRUE(indicator->visible);
    EXPECT_EQ(indicator->alpha, 1);

    // One stop ends two starts: requests are not counted, the last one decides.
    EngineEvent::raise(EngineEvent::ENGINE_REQUEST_STOP);
    host.wait(1000);
    EXPECT_FALSE(indicator->visible);
}

TEST_F(Backdrop, IsBuiltOnceWhenShownAgainBeforeItsSkinIsIn) {
    show();
    // The skin is still loading when the module is cleared. When it arrives, it must not add a
    // second set of children to the three of the new build.
    EngineGlobal::module_main_background().clearModule();
    EXPECT_EQ(runtimeStage().getChildByName("backdrop"), nullptr);
    EngineGlobal::module_main_background().activate();
    EXPECT_EQ(built().numChildren(), 3);
}

}  // namespace
}  // namespace portal_engine
