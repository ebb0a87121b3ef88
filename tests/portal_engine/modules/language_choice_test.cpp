#include "platform/display/text/text_field.h"
#include "portal_engine/engine_dictionary.h"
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

using ContextMenuTest = RuntimeFixture;
using LanguageStrip = RuntimeFixture;

std::vector<std::string> captions() {
    std::vector<std::string> found;
    for (const auto& item : runtimeStage().children().front()->contextMenu->items) {
        found.push_back(item.caption);
    }
    return found;
}

void choose(std::size_t index) {
    EngineGlobal::module_context_menu().getContextMenu()->items.at(index).onSelect();
}

TEST_F(ContextMenuTest, OffersThePortalsLinksUnlessSwitchedOff) {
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

TEST_F(ContextMenuTest, ChoosingALanguageMovesTheMarkAndTranslates) {
    openPage("http://localhost/game", /*multilanguage=*/true);
    loadSettings();
    EngineGlobal::module_context_menu().activate();
    choose(6);

    EXPECT_EQ(EngineDictionary::language(), "RUS");
    EXPECT_NE(captions().at(0), "More Games");
    EXPECT_EQ(captions().at(3), "◊  - English");
    EXPECT_EQ(captions().at(6), "♦  - Русский");
}

TEST_F(LanguageStrip, ChoosesTheLanguageAndGoesWithTheFirstDialog) {
    openPage("http://localhost/game", /*multilanguage=*/true);
    serveSkins();
    EngineGlobal::module_preloader_language_selector().activate();
    const auto strip = runtimeStage().child<Sprite>("language_strip");
    waitUntil([&] { return strip->numChildren() > 0; });
    host.wait(1100);
    EXPECT_NEAR(strip->bounds(nullptr).center().x, 384, 1);

    click(*strip->child("RUS"));
    host.wait(300);
    const auto& caption = dynamic_cast<const Sprite&>(*strip->children().back());
    EXPECT_EQ(caption.child<TextField>("txt")->text(), "Русский");
    EXPECT_EQ(strip->children().at(1)->x, strip->child("RUS")->x) << "the marker";

    EngineEvent::raise(EngineEvent::FORM_CLOSE, "anything");
    EXPECT_EQ(strip->stage(), nullptr);
}

}  // namespace
}  // namespace portal_engine
