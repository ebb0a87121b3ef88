/*
 * Checks the two places where a player can choose a language: the context menu and the flag strip.
 * The menu tests read the captions from the stage and call an entry's handler directly. The strip
 * tests wait for the skin, then follow its layout, marker and caption through language changes,
 * resizing and closing. The game must be opened as multilingual for either choice to be offered.
 */
#include "platform/display/text/text_field.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/gui/round_rect.h"
#include "portal_engine/modules/module_context_menu.h"
#include "portal_engine/modules/module_mini_language_selector.h"
#include "portal_engine/modules/runtime_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using ContextMenuTest = RuntimeFixture;
using LanguageStrip = RuntimeFixture;

// Reads the menu attached to the stage's first child instead of asking the module, so the tests
// see what is really installed. A switched-off menu must still leave a menu object there, merely
// without items, because the pointer is followed unchecked.
std::vector<std::string> captions() {
    std::vector<std::string> found;
    for (const auto& item : runtimeStage().children().front()->contextMenu->items) {
        found.push_back(item.caption);
    }
    return found;
}

// Calls the handler directly and ignores whether the entry is enabled. An index past the end
// throws.
void choose(std::size_t index) {
    EngineGlobal::module_context_menu().getContextMenu()->items.at(index).onSelect();
}

TEST_F(ContextMenuTest, OffersThePortalsLinksUnlessSwitchedOff) {
    // The module starts before its settings here and after them in the second half, so both orders
    // have to work.
    EngineGlobal::module_context_menu().activate();
    loadSettings();
    EXPECT_THAT(captions(), ElementsAre("More Games", "Become a Fan on Facebook",
                                        "Follow us on Twitter", EndsWith(" e.1.0.89)")));
    choose(0);
    EXPECT_THAT(outside->opened, ElementsAre(HasSubstr("portal-more_games_context_menu")));

    openPage();
    loadSettings("<context_menu>0</context_menu>");
    EngineGlobal::module_context_menu().activate();
    EXPECT_THAT(captions(), IsEmpty());
}

TEST_F(ContextMenuTest, OfflineItsLinksAreShownWithoutTakingAChoice) {
    changeSettings() = Settings();
    EngineGlobal::module_context_menu().activate();
    loadServedSettings();
    const auto& items = EngineGlobal::module_context_menu().getContextMenu()->items;
    ASSERT_THAT(items, SizeIs(4));
    // The entries remain listed without settings from the portal, so the enabled flag is what
    // tells that they take no choice.
    for (const auto& item : items) {
        EXPECT_FALSE(item.enabled) << item.caption;
    }
}

TEST_F(ContextMenuTest, ChoosingALanguageMovesTheMarkAndTranslates) {
    openPage("http://localhost/game", /*multilanguage=*/true);
    loadSettings();
    EngineGlobal::module_context_menu().activate();
    // With several languages on offer, the first link keeps index 0, English is at 3 and Russian
    // at 6.
    choose(6);

    EXPECT_EQ(EngineDictionary::language(), "RUS");
    EXPECT_NE(captions().at(0), "More Games");
    // The filled mark has moved to Russian and English has the hollow one. Language names stay in
    // their own language, unlike the link above, which is translated.
    EXPECT_EQ(captions().at(3), "◊  - English");
    EXPECT_EQ(captions().at(6), "♦  - Русский");
}

TEST_F(LanguageStrip, ChoosesTheLanguageAndGoesWithTheFirstDialog) {
    openPage("http://localhost/game", /*multilanguage=*/true);
    serveSkins();
    EngineGlobal::module_preloader_language_selector().activate();
    const auto strip = runtimeStage().child<Sprite>("language_strip");
    // The strip is on the stage as soon as the module is active, but stays empty until its skin
    // has loaded.
    waitUntil([&] { return strip->numChildren() > 0; });
    host.wait(1100);
    // The stage is 768 wide, so its middle is 384.
    EXPECT_NEAR(strip->bounds(nullptr).center().x, 384, 1);

    click(*strip->child("RUS"));
    host.wait(300);
    // The caption is the last child and the marker the one at index 1, just above the panel. The
    // checks rely on this order.
    const auto& caption = dynamic_cast<const Sprite&>(*strip->children().back());
    EXPECT_EQ(caption.child<TextField>("txt")->text(), "Русский");
    EXPECT_EQ(strip->children().at(1)->x, strip->child("RUS")->x) << "the marker";

    // The value does not matter here: closing any dialog takes the strip away.
    EngineEvent::raise(EngineEvent::FORM_CLOSE, "anything");
    EXPECT_EQ(strip->stage(), nullptr);
}

TEST_F(LanguageStrip, DropsInCentredAndFollowsTheLanguageChosenElsewhere) {
    // The skin has no flag for the middle language: it is left out, but still spaced for.
    openPage("http://localhost/game", /*multilanguage=*/true);
    auto record = gameInfo("http://localhost/game", true);
    // The languages must be replaced before the module is activated, since the strip is laid out
    // from them.
    record.set("game_languages", List{"ENG", "JPN", "RUS"});
    portal_api::TavrolinApiGameInfo info;
    info.fromObject(record);
    EngineGlobal::set_game_info(info);
    serveSkins();
    auto& module = EngineGlobal::module_preloader_language_selector();
    module.activate();
    auto strip = runtimeStage().child<Sprite>("language_strip");
    waitUntil([&] { return strip->numChildren() > 0; });
    EXPECT_NEAR(strip->alpha, 0, 0.1) << "one frame into the fade";
    EXPECT_NEAR(strip->y, 50, 1);

    host.wait(1100);
    EXPECT_EQ(strip->alpha, 1);
    // The strip has dropped from y 50 to 2 while fading in, and both have ended within the wait.
    EXPECT_EQ(strip->y, 2);
    const auto& panel = dynamic_cast<const RoundRect&>(*strip->children().at(0));
    const auto& marker = *strip->children().at(1);
    const auto eng = strip->child("ENG");
    const auto rus = strip->child("RUS");
    EXPECT_EQ(strip->numChildren(), 5u) << "panel, marker, two flags, caption";
    EXPECT_EQ((Point{eng->x, eng->y}), (Point{4, 6}));
    // Flags start at x 4 with 2 between neighbours. If each were 20 wide, the second would stand
    // at 4 + 20 + 2 = 26: the missing flag leaves no hole between them.
    EXPECT_EQ((Point{rus->x, rus->y}), (Point{4 + eng->width() + 2, 6}));
    EXPECT_EQ((Point{marker.x, marker.y}), (Point{4, 6}));
    const auto& caption = dynamic_cast<const Sprite&>(*strip->children().back());
    EXPECT_EQ(caption.child<TextField>("txt")->text(), "English");
    EXPECT_EQ(caption.y, eng->height() + 2);
    // Three languages make two gaps of 2, though two flags are drawn. With flags 20 wide the panel
    // would be 20 + 20 + 4 + 12 = 56 wide, and the strip would stand at (768 - 56) / 2 = 356.
    const double width = eng->width() + rus->width() + 2 * 2 + 12;
    EXPECT_EQ(panel.width(), width);
    EXPECT_EQ(panel.height(), std::round(eng->height() + 4 + caption.height()));
    EXPECT_EQ(caption.x, std::round((width - caption.width()) / 2));
    EXPECT_EQ(strip->x, std::round((768 - width) / 2)) << "centred by its panel";

    // The language is set from outside the strip, which must move its marker and caption just as
    // it does after a click.
    EngineDictionary::setLanguage("RUS");
    host.wait(300);
    EXPECT_EQ(marker.x, rus->x);
    EXPECT_EQ(caption.child<TextField>("txt")->text(), "Русский");

    // Resizing must centre the strip again by the same panel width, not by bounds that the caption
    // could widen.
    runtimeStage().resizeScreen(1000, 600);
    EXPECT_EQ(strip->x, std::round((1000 - width) / 2));

    EngineEvent::raise(EngineEvent::FORM_CLOSE, "engine_close_alert");
    EXPECT_EQ(strip->stage(), nullptr);
    EXPECT_EQ(strip->numChildren(), 0u);
    // The language and the screen change while no strip is shown. The module must cope with both,
    // and the next strip starts from the first state again.
    EngineDictionary::setLanguage("ENG");
    runtimeStage().resizeScreen(768, 600);

    module.activate();
    strip = runtimeStage().child<Sprite>("language_strip");
    waitUntil([&] { return strip->numChildren() > 0; });
    EXPECT_NE(strip->child("RUS"), rus) << "built anew";
}

}  // namespace
}  // namespace portal_engine
