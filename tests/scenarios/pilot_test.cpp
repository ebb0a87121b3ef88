/*
 * Drives the game by the pilot's text commands and compares their JSON answers with the state of
 * the runtime, which the tests also reach directly. Squares that a test puts on the stage take the
 * place of the game's own objects, and their clicks gather in one list. Tests that need other
 * start options launch anew first; those that press or look at the screen first wait until the
 * start-up is over. Taking the effects of a kind empties them, so a second look finds only newer
 * ones.
 */
#include <gmock/gmock.h>

#include "platform/codec/json.h"
#include "platform/codec/picture.h"
#include "platform/core/scheduler.h"
#include "platform/display/input/pointer_event.h"
#include "platform/display/quad.h"
#include "platform/display/runtime_stage.h"
#include "platform/services/link_opener.h"
#include "platform/services/page_bridge.h"
#include "platform/services/services.h"
#include "platform/settings/settings.h"
#include "platform/store/disk.h"
#include "platform/store/store.h"
#include "support/scenario.h"

using namespace platform;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class PilotTest : public support::Scenario {
protected:
    /// Long enough for the start-up's covers to be gone, so that nothing comes in front later.
    static constexpr double kStartUpMs = 5000;
    static constexpr Rgb kRed = 0xFF0000;

    // All squares bear the same name, so a press by name has to choose among them; the label,
    // copied into the listener, tells which one it chose.
    std::shared_ptr<Quad> addSquare(Sprite& parent, const std::string& label, Point position) {
        auto square = parent.add<Quad>(40, 40, kRed);
        square->name = "square";
        square->setPosition(position);
        square->addEventListener(PointerEvent::CLICK, square.get(),
                                 [this, label] { clicked.push_back(label); });
        return square;
    }

    std::vector<std::string> clicked;
};

TEST_F(PilotTest, RefusesBadCommandsAndGoesOn) {
    for (const char* line :
         {"dance", "wait", "wait soon", "wait -1", "wait Infinity", "tap 1", "tap 1 2 3", "press",
          "press nothing", "key F1", "resize 0 10", "resize 10 1e9", "tree now", "shot",
          "shot /proc/none/a.png", "page f {", "page f 1", "page-call f", "page-call f 1"}) {
        const Value answer = tryCommand(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"].text(), "") << line;
    }
    EXPECT_EQ(toJson(tryCommand("wait 1")), R"({"ok":true})");
}

TEST_F(PilotTest, ShortWaitsAddUpOnTheVirtualClock) {
    launch({"--now", "5000"});
    // 200 waits of 5 ms make 1000 ms, from 5000 to 6000. Waits rounded to whole frames would miss
    // that by far.
    for (int count = 0; count < 200; ++count) {
        command("wait 5");
    }
    EXPECT_NEAR(scheduler().epochMs(), 6000, 0.01);
}

TEST_F(PilotTest, PressReachesTheTopmostVisibleObjectOnTheScreen) {
    wait(kStartUpMs);
    addSquare(runtimeStage(), "lower", {10, 10});
    addSquare(runtimeStage(), "half on the screen", {-30, 100});
    addSquare(runtimeStage(), "hidden", {10, 200})->visible = false;
    addSquare(runtimeStage(), "off the screen", {10, 5000});
    const auto window = runtimeStage().add<Sprite>();
    window->clipRect = Rect{0, 0, 5, 5};
    addSquare(*window, "clipped away", {10, 300});

    // Later children lie on top, yet the last three are out: one is clipped away, one lies below
    // the stage, one is hidden. Of the next, x runs from -30 to 10, so its centre is off the
    // screen and the press must land on the strip that shows.
    press("square");

    EXPECT_THAT(clicked, ElementsAre("half on the screen"));
}

TEST_F(PilotTest, TreeAndShotShowTheSameScreen) {
    launch({"--screen", "300x400"});
    wait(kStartUpMs);
    const auto holder = runtimeStage().add<Sprite>();
    holder->setScale(2);
    addSquare(*holder, "", {10, 20});

    EXPECT_EQ(toJson(command("tree")["objects"].list().back()),
              R"({"name":"square","class":"Quad","x":20,"y":40,"w":80,"h":80,"alpha":1})");

    const auto file = folder.path() / "a shot.png";
    command("shot " + file.string());
    // Scaled by 2, the square covers x 20 to 99 and y 40 to 119, so (99, 119) is its last red
    // pixel. The space in the file's name shows that the command takes the rest of its line as the
    // path.
    const auto picture = decodePicture(readFile(file).value());
    EXPECT_EQ(picture->width(), 300);
    EXPECT_EQ(picture->pixel(99, 119), 0xFFFF0000);
    EXPECT_NE(picture->pixel(101, 119), 0xFFFF0000);
}

TEST_F(PilotTest, TreeTellsWhetherAClipThatServesAsAButtonIsEnabled) {
    wait(kStartUpMs);
    const auto button = addSquare(runtimeStage(), "", {10, 20});
    // The hand cursor makes a plain Quad count as a button. Without it the record has no "enabled"
    // at all, as in the test above.
    button->handCursor = true;
    button->touchable = false;

    EXPECT_EQ(command("tree")["objects"].list().back()["enabled"], false);
}

TEST_F(PilotTest, OnlyABrowsersWindowResizesTheStage) {
    command("resize 500 600");
    EXPECT_EQ(runtimeStage().screen(), (Rect{0, 0, 768, 1024}));

    launch({"--platform", "browser"});
    command("resize 500 600");
    EXPECT_EQ(runtimeStage().screen(), (Rect{0, 0, 500, 600}));
}

TEST_F(PilotTest, PageAnswersWhatItWasToldAndCallsBack) {
    launch({"--platform", "browser", "--url", "https://example.com/play"});
    command(R"(page greet {"text": "hello"})");
    PageBridge& page = *service<PageBridge>();
    List received;
    page.addCallback("hear", {&Run::current(), [&](const List& values) { received = values; }});

    EXPECT_EQ(page.call("greet", {1}).value()["text"], "hello");
    // A function that the page was given no answer for yields no value.
    EXPECT_FALSE(page.call("unknown", {}));
    EXPECT_EQ(page.address(), "https://example.com/play");
    EXPECT_EQ(toJson(effects("page").at(0)), R"({"kind":"page","name":"greet","args":[1]})");

    command(R"(page-call hear ["a", 2])");
    EXPECT_EQ(received, (List{"a", 2}));
}

TEST_F(PilotTest, OnlyWebAddressesAreOpenedOnlyOnlineAndNoQueryIsReported) {
    launch();
    // A web address, but it comes before url_default is set, and so it is missing from the links
    // below.
    openLink("https://example.com/while-offline");
    changeSettings().url_default = "https://example.com/";
    for (const char* address :
         {"file:///etc/passwd", "javascript:run()", "/games?session=secret"}) {
        openLink(address);
    }
    openLink("https://example.com/a?b=c");

    EXPECT_THAT(reports, AllOf(Contains(HasSubstr("/games")), Not(Contains(HasSubstr("secret")))));
    EXPECT_THAT(effectNames("link"), ElementsAre("https://example.com/a?b=c"));
    // The check above has already taken the one link.
    EXPECT_THAT(effectNames("link"), IsEmpty());
}

TEST_F(PilotTest, StoresAreFlushedAtTheEndOfARun) {
    launch();
    localStore("notes").data.set("left", 3);
    // Nothing saves the value explicitly; ending the run has to do it.
    restart();
    EXPECT_EQ(readStore("notes")["left"], 3);
    EXPECT_EQ(localStore("notes").data["left"], 3);
}

}  // namespace
