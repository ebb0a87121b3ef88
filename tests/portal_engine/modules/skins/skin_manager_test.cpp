/*
 * Tests how a skin is chosen from the list and how the manager hands it out. chooseSkin works from
 * the list and a place alone, so a table covers it. Requests to the manager wait until it is
 * active and the site list is in, are then answered in turn, and share one item per skin. The
 * tests with a DevPortal serve their own list and run as a browser, with the asset host pointing
 * at that portal.
 */
#include "portal_engine/modules/skins/skin_manager.h"

#include "dev_portal/dev_portal.h"
#include "platform/settings/settings.h"
#include "portal_engine/engine_core_fixture.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/modules/skins/skin_list.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;

constexpr std::string_view kSkins = R"(<skins>
  <forms><forms_skins>
    <item default="1"><skin>default</skin></item>
    <item><sites><site>home</site></sites><skin>home-first</skin></item>
    <item><sites><site>home</site></sites><skin>home-last</skin></item>
    <item><sites><site>arcade</site><site>sister</site></sites><skin>arcade</skin></item>
  </forms_skins></forms>
  <preloader><friend_skins>
    <item><name>arcade</name><hosts><host>*.arcade.test</host></hosts><skin>look</skin>
      <params><links>
        <link language="ru">http://ru.arcade.test/</link>
        <link language="es"/>
        <link default="1">http://arcade.test/</link>
      </links></params></item>
    <item><name>plain</name><hosts><host>plain.test</host></hosts><skin/></item>
    <item><name>sister</name><skin>look</skin></item>
    <item><name>home</name><skin>look</skin></item>
  </friend_skins></preloader>
</skins>)";

TEST(SkinList, ChoosesByPartnerThenSiteThenDefault) {
    struct Case {
        const char* site;
        std::optional<std::string> partner;
        const char* host;
        const char* forms;
        bool partnerLook;
    };
    const Case cases[] = {
        {"home", {}, "nobody.test", "home-first", false},
        {"elsewhere", {}, "nobody.test", "default", false},
        {"home", {}, "www.arcade.test", "arcade", true},
        {"home", {}, "arcade.test", "home-first", false},
        {"home", {}, "a.www.arcade.test", "home-first", false},
        {"home", "arcade", "plain.test", "arcade", true},
        {"home", "unlisted", "plain.test", "home-last", false},
        {"home", "sister", "nobody.test", "home-first", true},
        {"home", "home", "nobody.test", "home-first", false},
    };
    const Xml skins = parseXml(kSkins).value();
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message()
                     << each.partner.value_or("no partner") << " at " << each.host);
        // The lambda accepts home and sister. A partner it accepts does not steer the forms skin:
        // sister still gets home-first, although the arcade item lists the site sister. The
        // partner's look is used all the same, unless the partner is the site itself, as in the
        // last row.
        const SkinPlace place{each.site, each.partner, each.host, [](std::string_view name) {
                                  return name == "home" || name == "sister";
                              }};
        EXPECT_EQ(chooseSkin(skins, SkinManager::FORMS_SKIN, place).value().file, each.forms);
        EXPECT_EQ(chooseSkin(skins, SkinManager::PRELOADER_FRIEND_SKIN, place).value().hasLook,
                  each.partnerLook);
    }
}

class Skins : public EngineCoreFixture {
protected:
    void ask(
        std::string_view name, const std::function<void()>& then = [] {}) {
        EngineGlobal::skin_manager().getSkin(name,
                                             {&*run, [this, then](std::shared_ptr<SkinItem> item) {
                                                  // The item is stored before then runs, so a request
                                                  // made inside then is recorded after this one even
                                                  // if it is answered at once.
                                                  answers.push_back(std::move(item));
                                                  then();
                                              }});
    }

    void downloadFrom(const dev_portal::DevPortal& portal, const Record& game = gameInfo()) {
        // The restart comes before the platform, asset host and game are set, and activation comes
        // last, when these are in place. Clearing the answers lets a test call this in a loop and
        // count from zero.
        restart();
        answers.clear();
        device().platform = Platform::Browser;
        changeSettings().asset_host = portal.origin();
        introduceGame(game);
        EngineGlobal::skin_manager().activate();
    }

    std::vector<std::shared_ptr<SkinItem>> answers;
};

TEST_F(Skins, AreServedInTurnOnceTheSiteListIsInAndEachIsMadeOnce) {
    std::vector<std::string> made;
    SkinItem::events().addEventListener(SkinItemEvent::COMPLETE, &*run, [&](const Event& event) {
        made.push_back(event.value().text());
    });
    // The preloader is asked for only when the first request is answered, so it queues behind the
    // second forms request made below.
    ask(SkinManager::FORMS_SKIN, [&] { ask(SkinManager::PRELOADER_SKIN); });
    ask(SkinManager::FORMS_SKIN);
    EngineGlobal::skin_manager().activate();
    host.wait(1000);
    introduceGame();

    // The frames are counted from introduceGame, as the earlier wait of 1000 starts nothing. The
    // check comes before the step, so there is no answer after nine steps and there are two after
    // the tenth.
    for (int frame = 1; frame <= 10; ++frame) {
        EXPECT_TRUE(answers.empty()) << frame;
        host.step();
    }
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[0], answers[1]);

    // Ready, but behind the skin that is being made.
    ask(SkinManager::FORMS_SKIN);
    EXPECT_EQ(answers.size(), 2U);
    host.wait(1000);
    // The wait brings the preloader skin and then the forms request queued behind it, which makes
    // four. With nothing left in the making, the next request is answered inside the call, without
    // a frame.
    EXPECT_EQ(answers.size(), 4U);
    ask(SkinManager::FORMS_SKIN);
    EXPECT_EQ(answers.size(), 5U);
    // The forms skin was asked for four times but made once.
    EXPECT_THAT(made, ElementsAre(SkinManager::FORMS_SKIN, SkinManager::PRELOADER_SKIN));
}

TEST_F(Skins, APartnerWithoutALookIsReadyOnTheNextFrame) {
    introduceGame();
    EngineGlobal::skin_manager().activate();
    ask(SkinManager::PRELOADER_FRIEND_SKIN);
    EXPECT_TRUE(answers.empty());
    host.step();
    ASSERT_EQ(answers.size(), 1U);
    // The request is answered although there is nothing to show: the item exists, but its skin is
    // null, and so is an element looked up in it.
    EXPECT_FALSE(answers[0]->skin());
    EXPECT_EQ(
        EngineGlobal::skin_manager().getElementFromSkin(SkinManager::PRELOADER_FRIEND_SKIN, "Logo"),
        nullptr);
}

TEST_F(Skins, ABadOrIncompleteListHoldsNothingUp) {
    dev_portal::DevPortal portal;
    // The first document breaks off in the middle, the second is well formed but has another root,
    // and the third is a proper list without a color_top.
    for (const std::string_view document :
         {std::string_view("<skins><oops"), std::string_view("<html/>"), kSkins}) {
        portal.serve("/api/xml/skins.xml", std::string(document));
        downloadFrom(portal);
        ask("no.such_list");
        ask(SkinManager::MAIN_BACKGROUND_SKIN);
        waitUntil([&] { return answers.size() == 2; });
        // The 1 is the fallback passed in, which comes back for a list that does not exist. The
        // 0x666666 below occurs in none of the served documents, so the background does not owe it
        // to the download.
        EXPECT_EQ(answers.at(0)->colorParam("color_top", 1), 1U);
        EXPECT_EQ(answers.at(1)->colorParam("color_top", 1), 0x666666U);
    }
}

TEST_F(Skins, APartnerKeepsItsBuiltInLookWhenTheListNamesNoPartners) {
    dev_portal::DevPortal portal;
    portal.serve("/api/xml/skins.xml", "<skins/>");
    Record game = gameInfo();
    game.set("partner_name", "kizi");
    downloadFrom(portal, game);
    ask(SkinManager::PRELOADER_FRIEND_SKIN);
    waitUntil([&] { return !answers.empty(); });
    // A valid list without partners does not take the look away from a partner that has one built
    // in.
    EXPECT_TRUE(answers.at(0)->skin());
}

TEST_F(Skins, ThePartnersLinkFollowsTheLanguage) {
    dev_portal::DevPortal portal;
    portal.serve("/api/xml/skins.xml", std::string(kSkins));
    downloadFrom(portal, gameInfo("http://www.arcade.test/game"));
    // There is no link yet, because the partner's skin has not been asked for and answered.
    EXPECT_TRUE(engine->action({"action_get_partner_link"}).isNone());
    ask(SkinManager::PRELOADER_FRIEND_SKIN);
    waitUntil([&] { return !answers.empty(); });

    EngineDictionary::setLanguage("RUS");
    EXPECT_EQ(engine->action({"action_get_partner_link"}).text(), "http://ru.arcade.test/");
    // The list has an entry for es, but it is empty, so the default link is given instead of an
    // empty text.
    EngineDictionary::setLanguage("ESP");
    EXPECT_EQ(engine->action({"action_get_partner_link"}).text(), "http://arcade.test/");
}

}  // namespace
}  // namespace portal_engine
