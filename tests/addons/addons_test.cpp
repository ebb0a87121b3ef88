/*
 * Tests the framework from its start to the running game: the fit to the screen, splash and
 * border, readiness, renderer events, delays and the choice of language. A typical test sets up
 * the device, starts the framework, steps time with `frames`, and then compares the areas on the
 * stage or the events that `listen` has gathered in `heard`. `heard` keeps its order, so the
 * checks cover the sequence of events as well as their number.
 */
#include "addons/addons_fixture.h"
#include "addons/addons_localisation.h"
#include "platform/display/image.h"
#include "platform/display/quad.h"
#include "platform/services/analytics.h"
#include "platform/store/files.h"
#include "support/temp_folder.h"

namespace addons {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Framework = AddonsFixture;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

/// Red in the top left quarter, blue elsewhere.
std::shared_ptr<const Bitmap> quartered() {
    auto picture = std::make_shared<Bitmap>(100, 100, kBlue);
    for (int row = 0; row < 50; ++row) {
        // The pixels lie row after row: row 7 begins at pixel 700, and its first 50 turn red.
        std::ranges::fill(picture->editPixels().subspan(row * 100, 50), kRed);
    }
    return picture;
}

// Keeps the order of the stage's children, so a comparison with `ElementsAre` also fixes which one
// comes before which.
std::vector<Rect> areasOnStage() {
    std::vector<Rect> areas;
    for (const auto& child : runtimeStage().children()) {
        areas.push_back(child->bounds(nullptr));
    }
    return areas;
}

TEST_F(Framework, FitsTheDesignAndChoosesTheAtlasFormatOnEveryPlatform) {
    // Screen width and height, then the expected viewport and scale. The design is three by four:
    // on 640 by 960 the full width gives a height of 640 * 4 / 3 = 853, and half of the rest, 53,
    // is the offset. On 1024 by 768 the height is the limit: 768 * 3 / 4 = 576 wide, with (1024 -
    // 576) / 2 = 224 at the left.
    const std::tuple<int, int, Rect, double> cases[] = {
        {640, 960, {0, 53, 640, 853}, 1},        {480, 800, {0, 80, 480, 640}, 0.5},
        {320, 480, {0, 27, 320, 427}, 0.5},      {768, 1024, {0, 0, 768, 1024}, 1},
        {1536, 2048, {0, 0, 1536, 2048}, 1},     {1024, 768, {224, 0, 576, 768}, 1},
        {1080, 1920, {0, 240, 1080, 1440}, 1.5}, {120, 160, {0, 0, 120, 160}, 0.5},
    };
    for (const auto on : {Platform::Desktop, Platform::Android, Platform::Ios, Platform::Browser}) {
        for (const auto& [width, height, viewport, scale] : cases) {
            SCOPED_TRACE(width);
            newRun(on);
            useScreen(width, height);
            start();
            EXPECT_EQ(renderer().viewport, viewport);
            EXPECT_EQ(framework().scale(), scale);
            // Both "@" are replaced, the folder and the ending, so one path serves either format.
            EXPECT_EQ(framework().getPathByScale("@/a.@"),
                      scale == 0.5 ? "atf/a.atf" : "png/a.png");
        }
    }
}

TEST_F(Framework, TheDescriptorDecidesTheDesignAndTheScreenTheKindOfDevice) {
    useScreen(2048, 1536);
    // Does not outlast the start: "landscape" in the descriptor puts 1024 by 768 in its place.
    framework().setResolution({0, 0, 10, 10});
    start({.aspectRatio = "landscape"});
    EXPECT_EQ(framework().resolution(), (Rect{0, 0, 1024, 768}));
    EXPECT_EQ(framework().viewPort(), (Rect{0, 0, 512, 384}));
    EXPECT_EQ(framework().os(), Addons::WEB);
}

TEST_F(Framework, ABrowserResizeFillsTheStageUnlessItHasNoSize) {
    newRun(Platform::Browser);
    useScreen(640, 960);
    start({.splash = quartered(), .border = quartered()});
    runtimeStage().resizeScreen(320, 480);
    EXPECT_EQ(runtimeStage().stageWidth(), 640) << "scaled as a whole while the splash shows";

    framework().clearPreroll();
    // The whole stage is filled now; a fit to three by four would have given {0, 27, 320, 427}.
    EXPECT_EQ(renderer().viewport, (Rect{0, 0, 320, 480}));
    frames(31);
    EXPECT_THAT(areasOnStage(), IsEmpty());
    // A width of 0 is passed over, and the viewport stays as the last real size left it.
    runtimeStage().resizeScreen(0, 480);
    EXPECT_EQ(renderer().viewport, (Rect{0, 0, 320, 480}));
    // Asked about no size, it answers with the fit for 640 by 960, the screen of the start.
    EXPECT_EQ(framework().transformViewPort(0, 0), (Rect{0, 53, 640, 853}));
}

TEST_F(Framework, TheSplashFadesAwayAndTheBorderStays) {
    useScreen(640, 960);
    start({.splash = quartered(), .border = quartered()});
    // The viewport ends at 53 + 853 = 906, where the lower bar begins.
    const Rect lowerBar{0, 906, 640, 53};
    const Rect upperBar{0, 0, 640, 53};
    EXPECT_THAT(areasOnStage(), ElementsAre(Rect{0, 53, 640, 853}, lowerBar, upperBar));
    const auto screen = HeadlessHost::picture();
    EXPECT_EQ(screen->pixel(10, 930), kRed) << "the art's top lies below the viewport";
    EXPECT_EQ(screen->pixel(10, 20), kBlue);
    // The splash covers the viewport, so its quarters meet near x 320 and y 479. These two points
    // lie on either side of the vertical edge, just above the horizontal one.
    EXPECT_EQ(screen->pixel(310, 470), kRed);
    EXPECT_EQ(screen->pixel(330, 470), kBlue);

    framework().clearPreroll();
    // The splash is still a child after 29 frames and gone after 31, which brackets the length of
    // the fade.
    frames(29);
    EXPECT_EQ(runtimeStage().numChildren(), 3);
    frames(2);
    EXPECT_THAT(areasOnStage(), ElementsAre(lowerBar, upperBar));
}

TEST_F(Framework, TheBarsWalkToTheColourOfTheGame) {
    useScreen(1024, 768);
    start({.splash = quartered(), .border = quartered()});
    // On a wide screen the bars stand at the sides, the right one first, from 224 + 576 = 800.
    EXPECT_THAT(areasOnStage(),
                ElementsAre(Rect{224, 0, 576, 768}, Rect{800, 0, 224, 768}, Rect{0, 0, 224, 768}));
    renderer().stage().add<Quad>(768, 300, 0xFA6400);
    framework().ambilight();
    frames(15);
    // Halfway there after 15 frames: 0x32 is half of 0x64, and 0x14 half of 0x28.
    EXPECT_EQ(runtimeStage().color, 0x321400U);
    frames(20);
    // Two rows of five carry the colour, so each channel is two fifths of 0xFA6400: 250 becomes
    // 100 (0x64) and 100 becomes 40 (0x28).
    EXPECT_EQ(runtimeStage().color, 0x642800U) << "two of the five rows of samples";
}

TEST_F(Framework, WithoutASplashTheBorderIsLeftOutAndReadyFollowsTheContext) {
    useScreen(640, 960);
    listen(framework(), {Events::READY});
    start({.border = quartered()});
    EXPECT_THAT(areasOnStage(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre(Events::READY));
}

TEST_F(Framework, UnreadableSplashFilesAreReportedAndDoNotHoldUpTheStart) {
    const support::TempFolder overlay;
    overlay.write("broken.png", "no picture");
    folders().overlay = overlay.path();
    listen(framework(), {Events::READY});
    // One file exists but is no picture, the other does not exist; each way of failing gives one
    // report.
    start({.splash = "broken.png", .border = "missing.png"});
    EXPECT_THAT(heard, ElementsAre(Events::READY));
    EXPECT_THAT(reports, ElementsAre(HasSubstr("broken.png"), HasSubstr("missing.png")));
}

TEST_F(Framework, FurtherContextsNeitherHastenReadyNorHookActivationAgain) {
    struct Tracker final : Analytics {
        void track(const AnalyticsEvent& event) override {
            events.push_back(event.category + " " + event.action);
        }
        support::Lines events;
    };
    const auto tracker = std::make_shared<Tracker>();
    // Has to be provided before `ini`, or the event of the initialisation would be missed.
    provide<Analytics>(tracker);
    listen(framework(), {Events::READY, Events::RENDERER_ACTIVE, Events::RENDERER_DIACTIVATE});
    // `ini` without frames leaves the splash unloaded, so the contexts created next come before
    // it.
    ini({.splash = "preroll/preroll.png"});
    renderer().createContext();
    renderer().createContext();
    renderer().advance(0);
    EXPECT_THAT(heard, IsEmpty()) << "the splash is not in yet";
    EXPECT_THAT(tracker->events, ElementsAre("com.example.Own initialized", testing::_));

    frames(3);
    device().dispatchEvent(Device::DEACTIVATE);
    device().dispatchEvent(Device::ACTIVATE);
    // One event for each change: a hook set again by a further context would repeat them.
    EXPECT_THAT(heard,
                ElementsAre(Events::READY, Events::RENDERER_DIACTIVATE, Events::RENDERER_ACTIVE));
}

TEST_F(Framework, WithoutAContextThereIsAnErrorAndNoReady) {
    device().canRender = false;
    listen(framework(), {Events::READY, Events::RENDERER_CONTEXT_ERROR});
    start();
    EXPECT_THAT(heard, ElementsAre(Events::RENDERER_CONTEXT_ERROR));
}

TEST_F(Framework, DelaysCountOnlyTheFramesOfARunningRenderer) {
    start();
    // Two frames leave one of the three to go. The five frames while deactivated count for
    // nothing, so the first after activation calls it.
    framework().delay({run.get(), [&] { heard.emplace_back("third"); }}, 3);
    framework().delay({run.get(), [&] { heard.emplace_back("next"); }}, 0);
    frames(2);
    device().dispatchEvent(Device::DEACTIVATE);
    frames(5);
    // `takeHeard` also empties the list, so the last check sees "third" alone.
    EXPECT_THAT(takeHeard(), ElementsAre("next"));
    device().dispatchEvent(Device::ACTIVATE);
    frames(1);
    EXPECT_THAT(heard, ElementsAre("third"));
}

TEST_F(Framework, ThePhrasesFollowTheDeviceWhereItsLanguageIsSelectable) {
    using Phrases = KelvarixGameFrameworkAddonsLocalisation;
    // A region does not matter, as "de-AT" shows, and a language that is not offered falls back to
    // "ENG".
    const std::pair<const char*, const char*> cases[] = {
        {"en-GB", "ENG"}, {"es", "ESP"}, {"uk", "UKR"}, {"ru", "RUS"},
        {"de-AT", "DEU"}, {"fr", "FRA"}, {"it", "ENG"}, {"zh-CN", "ENG"}};
    for (const auto& [code, language] : cases) {
        device().language = code;
        // Needed after each change of the device's language, since this is what takes it over.
        Phrases::ini();
        EXPECT_EQ(Addons::language(), language) << code;
        for (int id = 1; id <= 9; ++id) {
            EXPECT_NE(Phrases::getTranslationById(id), "") << code << id;
        }
    }
}

}  // namespace
}  // namespace addons
