/*
 * Works a real SDL window from outside with xdotool and reads back the pixels that the display
 * shows. The host takes in input and window changes only while its loop runs, so the tests
 * alternate between a command and a wait that runs the loop in short spells until a condition
 * holds. Each test calls open() first, since that creates the host which run() and stop() use. The
 * drawing tests run once for each render driver and compare the window with known colours or with
 * the headless host's picture of the same stage.
 */
#include "platform/host/sdl/sdl_host.h"

#include <chrono>

#include <gmock/gmock.h>

#include "platform/core/device.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "platform/core/strings.h"
#include "platform/display/frame.h"
#include "platform/display/image.h"
#include "platform/display/input/pointer_event.h"
#include "platform/display/quad.h"
#include "platform/display/runtime_stage.h"
#include "platform/display/text/input_field.h"
#include "platform/host/headless/headless_host.h"
#include "support/virtual_display.h"

namespace platform {
namespace {

constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kBlue = 0x0000FF;

/// A real window of 200 by 300 in the top left corner of a display of its own, worked from outside.
class WindowTest : public testing::Test {
protected:
    void open(const char* driver = "software") {
        // SDL looks at this variable when it picks a renderer, so it is set before the host is
        // created.
        setenv("SDL_RENDER_DRIVER", driver, 1);
        device().screenWidth = 200;
        device().screenHeight = 300;
        host_.emplace(WindowOptions{.title = "Under test", .fitsDisplay = false});
        // With the window at the origin, a pixel has the same coordinates on the display as in the
        // window, which the pixel checks rely on.
        onWindow("windowmove %1 0 0 windowfocus %1");
    }

    /// Runs xdotool's commands, in which "%1" is the window.
    static void onWindow(const std::string& commands) {
        // With --sync the search waits until a window matches. The name is a regular expression
        // whose dot stands for the space in the title, because split() cuts the command at every
        // space.
        support::Process tool(split("xdotool search --sync --name Under.test " + commands, ' '));
        ASSERT_EQ(tool.wait(), 0) << tool.errors();
    }

    void run() { host_->run(); }
    void stop() { host_->stop(); }

    /// Runs the host's loop until the condition holds.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition) {
        // Each attempt schedules a stop two frames ahead, runs the loop until then and only
        // afterwards looks at the condition, so the condition is tested between spells of the loop
        // and not inside a frame.
        return support::eventually([&] {
            scheduler().afterFrames(2, {&run_, [this] { stop(); }});
            run();
            return condition();
        });
    }

    [[nodiscard]] bool comesToShow(int x, int y, Rgb color) {
        return runUntil([&] { return display_.pixel(x, y) == color; });
    }

    /// The largest difference in any channel between the window and a painting of the screen.
    int differenceFromPainting() const {
        const auto painting = HeadlessHost::picture();
        int largest = 0;
        // Samples one point in ten each way: a painting of 200 by 300 gives 20 × 30 = 600 points.
        for (int y = 2; y < painting->height(); y += 10) {
            for (int x = 2; x < painting->width(); x += 10) {
                const std::uint32_t shown = display_.pixel(x, y);
                // For 0xFF8040 the shifts give 0x40, 0x80 and 0xFF. The bits above the lowest 24
                // are not compared.
                for (const int shift : {0, 8, 16}) {
                    const auto channel = [shift](Rgb color) -> int {
                        return color >> shift & 0xFF;
                    };
                    largest = std::max(largest,
                                       std::abs(channel(shown) - channel(painting->pixel(x, y))));
                }
            }
        }
        return largest;
    }

private:
    // Members are destroyed in reverse order, so the host goes first, then the run, and the
    // display last, when no window of the host is left on it.
    support::VirtualDisplay display_;
    platform::Run run_;
    std::optional<SdlHost> host_;
};

class WindowDrawingTest : public WindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(WindowDrawingTest, AClickReachesTheObjectShownUnderItInAResizedWindow) {
    open(GetParam());
    const auto square = runtimeStage().add<Quad>(20, 20, kRed);
    square->setPosition({100, 200});
    Point clicked;
    square->addEventListener(PointerEvent::CLICK, square.get(), [&](const Event& event) {
        clicked = dynamic_cast<const PointerEvent&>(event).global();
        square->color = kBlue;
    });
    ASSERT_TRUE(comesToShow(110, 210, kRed));

    // Twice the size, with a margin of 100 on either side.
    onWindow("windowsize %1 600 600");
    // The point (110, 210) of the stage is now at 110 × 2 + 100 = 320 across and 210 × 2 = 420
    // down.
    ASSERT_TRUE(comesToShow(320, 420, kRed));
    onWindow("mousemove 320 420 click 1");

    EXPECT_TRUE(comesToShow(320, 420, kBlue));
    EXPECT_EQ(clicked, (Point{110, 210}));
    // The stage keeps its own width; only the scale at which it is shown has changed.
    EXPECT_EQ(runtimeStage().stageWidth(), 200);
}

TEST_P(WindowDrawingTest, ShowsWhatThePainterPaintsAsThingsChange) {
    constexpr int kRounding = 3;
    open(GetParam());
    runtimeStage().color = 0x406080;
    const auto holder = runtimeStage().add<Sprite>();
    holder->clipRect = Rect{0, 0, 150, 250};
    const auto bitmap = std::make_shared<Bitmap>(80, 80, 0x80804020);
    Point place;
    // Each quad overlaps the lower right part of its image, and each pair lies 30 further right
    // and 90 further down than the one before. The third pair spans 60 to 180 across and 180 to
    // 280 down, so the clip at 150 by 250 cuts through it.
    for (const auto mode : {BlendMode::Normal, BlendMode::Add, BlendMode::Multiply}) {
        const auto image = holder->add<Image>(Texture::fromBitmap(bitmap));
        const auto quad = holder->add<Quad>(80, 80, 0x20C040);
        image->tint = 0xFF80C0;
        image->blendMode = quad->blendMode = mode;
        image->alpha = quad->alpha = 0.6;
        image->setPosition(place);
        quad->setPosition(place + Point{40, 20});
        place = place + Point{30, 90};
    }
    EXPECT_TRUE(runUntil([&] { return differenceFromPainting() <= kRounding; }));

    // The bitmap has been shown by now, so the window matches again only if the host notices that
    // the pixels were edited and renews whatever it made from them.
    std::ranges::fill(bitmap->editPixels(), 0xFF2040F0);
    holder->children().back()->removeFromParent();
    EXPECT_TRUE(runUntil([&] { return differenceFromPainting() <= kRounding; }));
}

TEST_P(WindowDrawingTest, FineLinesSurviveInAPictureShrunkToAQuarter) {
    constexpr int kSide = 160;
    // One pixel in four has a red of 0xF0 and the others are black, so their average is 0xF0 / 4 =
    // 0x3C.
    constexpr Rgb kQuarterRed = 0x3C0000;
    open(GetParam());
    const auto lines = std::make_shared<Bitmap>(kSide, kSide, 0xFF000000);
    // The side is a multiple of 4, so the red pixels form whole columns at 0, 4, 8 and so on.
    // Shrinking by picking one pixel in four would give plain red or plain black instead of the
    // average.
    for (int pixel = 0; pixel < kSide * kSide; pixel += 4) {
        lines->editPixels()[pixel] = 0xFFF00000;
    }
    runtimeStage().add<Image>(Texture::fromBitmap(lines))->setScale(0.25);

    EXPECT_TRUE(comesToShow(20, 20, kQuarterRed));
}

INSTANTIATE_TEST_SUITE_P(Drivers, WindowDrawingTest, testing::Values("software", "opengl"),
                         [](const auto& driver) { return driver.param; });

TEST_F(WindowTest, KeysAndTheClipboardEditAField) {
    open();
    const auto field = runtimeStage().add<InputField>(150, 30);
    runtimeStage().setFocus(field.get());
    // The condition holds at once, so this only runs the loop briefly before any key is sent.
    ASSERT_TRUE(runUntil([] { return true; }));

    // Window 0 makes xdotool type into the window that has the focus. The field goes from "abc" to
    // "ab"; then all of it is copied and pasted at the end, which gives "abab".
    onWindow("key --window 0 a b c BackSpace ctrl+a ctrl+c End ctrl+v");

    EXPECT_TRUE(runUntil([&] { return field->text() == "abab"; })) << field->text();
}

TEST_F(WindowTest, MinimisingDeactivatesAndRestoringShowsWhatChangedMeanwhile) {
    open();
    std::vector<std::string> heard;
    for (const auto type : {Device::ACTIVATE, Device::DEACTIVATE}) {
        device().addEventListener(type, &device(),
                                  [&heard](const Event& event) { heard.push_back(event.type()); });
    }

    onWindow("windowunmap %1");
    // Waiting for the event makes sure that the colour changes while the window is away.
    ASSERT_TRUE(runUntil([&] { return !heard.empty(); }));
    runtimeStage().color = kRed;
    onWindow("windowmap %1");

    EXPECT_TRUE(comesToShow(50, 50, kRed));
    EXPECT_THAT(heard, testing::ElementsAre(Device::DEACTIVATE, Device::ACTIVATE));
}

TEST_F(WindowTest, AMinimisedWindowSleepsThroughMostOfItsTime) {
    using std::chrono::steady_clock;
    constexpr auto kWatched = std::chrono::milliseconds(1000);
    // A loop that woke for every frame would leave no gap of this length.
    constexpr auto kLongGap = std::chrono::milliseconds(50);
    open();
    bool minimised = false;
    device().addEventListener(Device::DEACTIVATE, &device(), [&minimised] { minimised = true; });
    onWindow("windowunmap %1");
    ASSERT_TRUE(runUntil([&] { return minimised; }));

    const auto start = steady_clock::now();
    auto last = start;
    steady_clock::duration asleep{};
    runtimeStage().addEventListener(Stage::ENTER_FRAME, &device(), [&] {
        const auto now = steady_clock::now();
        // Only gaps of more than 50 ms between frames count as sleep, so a loop that keeps waking
        // adds nothing, however long it runs.
        asleep += now - last > kLongGap ? now - last : steady_clock::duration{};
        last = now;
        if (now - start > kWatched) {
            stop();
        }
    });
    run();
    // More than 500 of the 1000 ms watched must have passed in such gaps.
    EXPECT_GT(asleep, kWatched / 2);
}

TEST_F(WindowTest, AWindowAtRestStillRunsItsFramesAndTimers) {
    open();
    int frames = 0;
    double longestMs = 0;
    runtimeStage().addEventListener(Stage::ENTER_FRAME, &device(), [&](const Event& event) {
        // By then the loop dozes, and even a stall is cut into frames of the usual length.
        longestMs = ++frames > 40 ? std::max(longestMs, event.value().toNumber() * 1000) : 0;
        // Steps are measured from frame 41 on. The stop comes from a timer set here, not from the
        // frame itself, so run() returns only if timers fire in a resting window too.
        if (frames == 70) {
            scheduler().after(10, {&device(), [this] { stop(); }});
        }
    });
    run();
    EXPECT_LE(longestMs, 1.5 * frameIntervalMs());
}

TEST_F(WindowTest, InABrowserTheStageFollowsTheWindow) {
    // Set before open(), so that the host finds the platform already chosen when it is created.
    device().platform = Platform::Browser;
    open();
    onWindow("windowsize %1 500 400");
    // In the click test the stage keeps its 200 by 300 and is scaled to the window; here its own
    // size becomes that of the window.
    EXPECT_TRUE(runUntil([] { return runtimeStage().screen() == Rect{0, 0, 500, 400}; }));
}

}  // namespace
}  // namespace platform
