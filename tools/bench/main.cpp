#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <numeric>
#include <optional>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <time.h>

#include "addons/addons_events.h"
#include "addons/extensions/more_games_module.h"
#include "bench/drawing_meter.h"
#include "bench/memory_use.h"
#include "bench/picture_host.h"
#include "bench/portal_session.h"
#include "bench/session.h"
#include "pilot/sighting.h"
#include "platform/codec/amf_packet.h"
#include "platform/codec/picture.h"
#include "platform/codec/picture_decoder.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "platform/display/frame.h"
#include "platform/display/sprite.h"
#include "platform/net/http.h"
#include "platform/store/files.h"

using namespace platform;
using benchmark::Counter;
using benchmark::State;

namespace bench {
namespace {

constexpr double kMsPerSecond = 1000;
constexpr double kCountedMs = 10'000;
constexpr int kWarmUpPlacements = 1000;
constexpr int kPlacements = 10'000;
constexpr int kFewRows = 500;
constexpr int kManyRows = 4000;
constexpr int kLargeRows = 10'000;
constexpr int kFewMedals = 8;
constexpr int kManyMedals = 1000;
/// From the thumb to the middle of a list's rows.
constexpr double kIntoTheRows = 150;
constexpr double kPointerStep = 20;
constexpr int kCatalogueGames = 5000;
constexpr std::string_view kCataloguePath = "/api/xml/mobile/games.xml";
/// Longer than the catalogue's shortest time between two downloads.
constexpr double kBetweenUpdatesMs = 1100;
constexpr int kFramesAfterTheMerge = 10;
constexpr int kRowsSurelyRefused = 1 << 20;
/// Fewer than the windows of the shorter list, so that no row comes into view twice.
constexpr int kScrollFrames = 60;
/// Longer than a dialog takes to fade out.
constexpr double kClosingMs = 1000;
/// Leader boards' pages of avatars from a far host, and the side of each of those pictures.
constexpr int kFarAvatarRows = 40;
constexpr int kMoreFarAvatarRows = 60;
constexpr int kLargePictureSide = 4096;
/// A small picture behind as many empty text chunks as fit in a picture's download.
constexpr int kPaddedPictureSide = 16;
constexpr int kPaddingChunks = 690'000;
/// A PNG's signature and its header chunk, after which the padding goes.
constexpr std::size_t kPngHeaderBytes = 33;
/// An empty text chunk: its length, its type and the checksum of that type.
constexpr std::string_view kEmptyTextChunk{"\0\0\0\0tEXt\x96\x42\xc5\x85", 12};
/// The longest that a frame may take of the game's thread.
constexpr double kFrameBudgetMs = 50;
constexpr std::uint32_t kOpaqueTeal = 0xFF008080;
constexpr int kJpegQuality = 90;
constexpr double kBytesPerMib = 1 << 20;
/// Longer than the avatars take to come, one at a time, on the real clock.
constexpr double kAvatarsPatienceMs = 120'000;
/// Longer than a picture's fade-in.
constexpr double kFadeInMs = 1500;
/// The pictures that the start shows: the splash, its border and the atlases.
constexpr std::string_view kStartPictures[] = {"preroll/preroll.png", "preroll/preroll2.png",
                                               "dep/png/assets_1.png", "dep/png/assets_2.png",
                                               "dep/png/assets_3.png"};

enum class Scene { Menu, FullBoard };

void goTo(Scene scene, Session& session) {
    if (scene == Scene::FullBoard) {
        session.openFullBoard();
    }
}

void report(State& state, const DrawingCounts& counts) {
    state.counters["frames"] = counts.frames;
    state.counters["drawn"] = counts.framesDrawn;
    state.counters["draw_calls"] = counts.mostDrawCalls;
    state.counters["rasterised"] = counts.rasterised;
}

void reportGameTime(State& state, double milliseconds) {
    state.counters["game_seconds"] = {milliseconds / kMsPerSecond, Counter::kIsRate};
}

/// All the work from the launch to the resting main menu.
void startUp(State& state) {
    for ([[maybe_unused]] auto round : state) {
        const Session session;
    }
}

/// Decoding the pictures that the start shows, one after another on one thread.
void decodeStartPictures(State& state) {
    const Run run;
    std::vector<Bytes> files;
    for (const std::string_view path : kStartPictures) {
        files.push_back(readPackaged(path));
    }
    for ([[maybe_unused]] auto round : state) {
        for (const Bytes& file : files) {
            benchmark::DoNotOptimize(decodePicture(file));
        }
    }
}

/// A frame without drawing, and how many times faster than real time that is.
void headlessFrame(State& state, Scene scene) {
    Session session;
    goTo(scene, session);
    for ([[maybe_unused]] auto round : state) {
        session.host().step();
    }
    reportGameTime(state, static_cast<double>(state.iterations()) * frameIntervalMs());
}

/// All that the window does for a frame before it draws: the update, the draw list, and comparing
/// that with the one before.
void windowFrame(State& state, Scene scene) {
    Session session;
    goTo(scene, session);
    DrawList shown;
    DrawList next;
    for ([[maybe_unused]] auto round : state) {
        session.host().step();
        buildDrawList(next);
        benchmark::DoNotOptimize(next != shown);
        std::swap(shown, next);
    }
    const DrawingMeter meter;
    session.host().wait(kCountedMs);
    report(state, meter.counts());
}

/// Painting the whole screen without a GPU.
void wholePicture(State& state, Scene scene) {
    Session session;
    goTo(scene, session);
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(HeadlessHost::picture());
    }
}

/// A move on the full board that merges twice, with its draw lists.
void merges(State& state) {
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        session->openFullBoard();
        {
            const DrawingMeter meter;
            state.ResumeTiming();
            session->setOffMerges();
            state.PauseTiming();
            report(state, meter.counts());
        }
        session.reset();
        state.ResumeTiming();
    }
}

/// Whole games without drawing. The player's own work is in the time.
void headlessPlay(State& state) {
    Session session;
    session.openFullBoard();
    const double startMs = scheduler().now();
    for ([[maybe_unused]] auto round : state) {
        session.play(kWarmUpPlacements);
    }
    reportGameTime(state, scheduler().now() - startMs);
}

/// What the memory in use gains over many games with their draw lists, once its caches are warm.
void growth(State& state) {
    Session session;
    session.openFullBoard();
    const DrawingMeter meter;
    session.play(kWarmUpPlacements);
    const std::int64_t heapBefore = heapInUse();
    const std::int64_t residentBefore = residentBytes();
    for ([[maybe_unused]] auto round : state) {
        session.play(kPlacements);
    }
    state.counters["heap_growth"] = static_cast<double>(heapInUse() - heapBefore);
    state.counters["resident_growth"] = static_cast<double>(residentBytes() - residentBefore);
    report(state, meter.counts());
}

/// A session whose portal answers the leader board with that many rows.
std::unique_ptr<PortalSession> leaderBoardSession(int rows) {
    auto session = std::make_unique<PortalSession>();
    const std::string avatar = session->portal().origin() + "/pictures/avatar/1/40x40.png";
    session->portal().fail("getScore", dev_portal::Failure::reply(leaderBoardReply(rows, avatar)));
    session->start();
    return session;
}

/// Opens a list of the benchmark's number of rows in a fresh session each round, and times that
/// alone, with a window's draw lists; the reply's decoding too. Counts the bitmaps made meanwhile,
/// and the heap that the open list takes a row.
void measureOpening(State& state, const std::function<std::unique_ptr<PortalSession>(int)>& prepare,
                    void (PortalSession::*open)()) {
    const auto rows = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        auto session = prepare(rows);
        const std::int64_t heapBefore = heapInUse();
        const std::uint64_t bitmapsBefore = newestBitmap();
        {
            const DrawingMeter meter;
            state.ResumeTiming();
            ((*session).*open)();
            state.PauseTiming();
            report(state, meter.counts());
        }
        state.counters["bitmaps_made"] = static_cast<double>(newestBitmap() - bitmapsBefore);
        state.counters["heap_per_row"] =
            static_cast<double>(heapInUse() - heapBefore) / static_cast<double>(rows);
        session.reset();
        state.ResumeTiming();
    }
}

/// From the request to the rows faded in.
void openLeaderBoard(State& state) {
    measureOpening(state, leaderBoardSession, &PortalSession::openLeaderBoard);
}

/// A session whose portal lists that many medals, signed in.
std::unique_ptr<PortalSession> medalListSession(int medals) {
    auto session = std::make_unique<PortalSession>();
    session->portal().fail("getAchivments", dev_portal::Failure::reply(medalListReply(
                                                medals, session->portal().origin())));
    session->start();
    session->signIn();
    return session;
}

/// The same, for the medal list of a signed-in player.
void openMedalList(State& state) {
    measureOpening(state, medalListSession, &PortalSession::openMedalList);
}

/// From the close button's tap to the leader board gone, its rows dropped.
void closeLeaderBoard(State& state) {
    const auto rows = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        auto session = leaderBoardSession(rows);
        session->openLeaderBoard();
        state.ResumeTiming();
        session->pilot().execute("press btn_close");
        session->host().wait(kClosingMs);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

/// Where the rows of the open list lie on the screen: beside its thumb.
Rect thumbArea() {
    const auto thumb = pilot::findOnScreen("thumb");
    if (!thumb) {
        throw std::runtime_error("the list has no thumb");
    }
    return thumb->area();
}

/// A pointer move over the rows of an open leader board, and the frame after it.
void pointerMove(State& state) {
    const auto session = leaderBoardSession(static_cast<int>(state.range(0)));
    session->openLeaderBoard();
    const Rect thumb = thumbArea();
    const DrawingMeter meter;
    for (int move = 0; [[maybe_unused]] auto round : state) {
        const double y = thumb.y + kPointerStep * (1 + (move++ % 2));
        session->pilot().execute(fmt::format("move {} {}", thumb.x - kIntoTheRows, y));
        session->host().step();
    }
    report(state, meter.counts());
}

/// A frame of a list that has scrolled on by the window's height since the frame before: every
/// frame shows as many rows that were not shown before, at any length.
void scrollFrame(State& state) {
    const auto session = leaderBoardSession(static_cast<int>(state.range(0)));
    session->openLeaderBoard();
    const Sprite& list = *pilot::findOnScreen("thumb")->object->parent();
    const double window = list.bounds(&list).height;
    DisplayObject& content =
        *dynamic_cast<const Sprite&>(*list.children().front()).children().front();
    const double end = window - content.bounds(&list).height;
    const DrawingMeter meter;
    const std::uint64_t bitmapsBefore = newestBitmap();
    for ([[maybe_unused]] auto round : state) {
        content.y = content.y - window < end ? 0 : content.y - window;
        session->host().step();
    }
    report(state, meter.counts());
    state.counters["bitmaps_made"] = {static_cast<double>(newestBitmap() - bitmapsBefore),
                                      Counter::kAvgIterations};
}

/// From the launch to the resting menu, with a portal that lists that many medals. Every medal's
/// picture is asked for when the list comes: `medal_pictures` counts those asked for by then, and
/// `heap` is what the running application holds at the menu.
void startWithMedals(State& state) {
    const auto medals = static_cast<int>(state.range(0));
    std::int64_t pictures = 0;
    std::int64_t heap = 0;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        auto session = std::make_unique<PortalSession>();
        session->portal().fail("getAchivments", dev_portal::Failure::reply(medalListReply(
                                                    medals, session->portal().origin())));
        const std::int64_t heapBefore = heapInUse();
        state.ResumeTiming();
        session->start();
        state.PauseTiming();
        heap += heapInUse() - heapBefore;
        pictures += std::ranges::count_if(session->portal().requests(), [](const auto& path) {
            return path.starts_with("/pictures/medal/");
        });
        session.reset();
        state.ResumeTiming();
    }
    state.counters["medal_pictures"] = {static_cast<double>(pictures), Counter::kAvgIterations};
    state.counters["heap"] = {static_cast<double>(heap), Counter::kAvgIterations};
}

/// The processor time that this thread has spent, which a wait for the network is not.
double threadMs();

/// One frame run as the window runs it: it looks at the network and the picture decoder without
/// waiting, and sleeps out the rest of its 16.7 ms. Gives the time that its work took, on the wall
/// clock and of this thread.
std::pair<double, double> frameAsTheWindowRunsIt() {
    using Clock = std::chrono::steady_clock;
    const auto begun = Clock::now();
    const auto due = begun + std::chrono::duration<double, std::milli>(frameIntervalMs());
    const double begunMs = threadMs();
    http().poll();
    pictureDecoder().poll();
    runFrame(frameIntervalMs());
    const double spentMs = threadMs() - begunMs;
    const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    std::this_thread::sleep_until(due);
    return {wallMs, spentMs};
}

/// The far avatars of `openBoardOfLargeAvatars`, by its first argument.
enum class FarAvatar { Png, ProgressiveJpeg, PaddedPng };

/// A 16 by 16 PNG behind 690,000 empty text chunks, 8.3 MB that a reader goes through before it
/// comes to the size of the picture's pixels.
std::string paddedPng() {
    const Bytes small = encodePng(Bitmap(kPaddedPictureSide, kPaddedPictureSide, kOpaqueTeal));
    const std::string_view file = asText(small);
    std::string padded(file.substr(0, kPngHeaderBytes));
    padded.reserve(file.size() + kPaddingChunks * kEmptyTextChunk.size());
    for (int chunk = 0; chunk < kPaddingChunks; ++chunk) {
        padded += kEmptyTextChunk;
    }
    padded += file.substr(kPngHeaderBytes);
    return padded;
}

std::string farAvatar(FarAvatar kind) {
    const Bitmap large(kLargePictureSide, kLargePictureSide, kOpaqueTeal);
    switch (kind) {
        case FarAvatar::Png:
            return std::string(asText(encodePng(large)));
        case FarAvatar::ProgressiveJpeg:
            return std::string(asText(encodeJpeg(large, kJpegQuality, true)));
        case FarAvatar::PaddedPng:
            return paddedPng();
    }
    return {};
}

/// A leader board of 40 or 60 rows (the second argument), each with an avatar of its own on
/// another host: a 4096 by 4096 PNG, with 1 a progressive JPEG of that size, with 2 a small PNG
/// behind 8.3 MB of chunks. The physical memory that the game takes above its peak from the
/// launch to the main menu, and the longest frame from the request until the last avatar has
/// faded in, with how many frames took more than 50 ms of the game's thread.
void openBoardOfLargeAvatars(State& state) {
    const PictureHost pictures(farAvatar(static_cast<FarAvatar>(state.range(0))));
    const auto rows = static_cast<int>(state.range(1));
    const auto avatarOf = [&](int rating) {
        return fmt::format("{}/avatar/{}.png", pictures.origin(), rating);
    };
    double aboveMenuMib = 0;
    double longestWallMs = 0;
    double longestThreadMs = 0;
    int framesOverBudget = 0;
    for ([[maybe_unused]] auto round : state) {
        PortalSession session;
        session.portal().fail("getScore",
                              dev_portal::Failure::reply(leaderBoardReply(rows, avatarOf)));
        resetPeakResident();
        session.start();
        const std::int64_t menuPeak = peakResidentBytes();
        const int servedBefore = pictures.served();
        const auto begun = std::chrono::steady_clock::now();
        session.pilot().execute(R"(api viewScore [""])");
        const double deadline = scheduler().now() + kAvatarsPatienceMs;
        std::optional<double> allInAt;
        while (!allInAt || scheduler().now() < *allInAt + kFadeInMs) {
            if (scheduler().now() > deadline) {
                state.SkipWithError("the avatars did not all come");
                return;
            }
            const auto [wallMs, spentMs] = frameAsTheWindowRunsIt();
            longestWallMs = std::max(longestWallMs, wallMs);
            longestThreadMs = std::max(longestThreadMs, spentMs);
            framesOverBudget += spentMs > kFrameBudgetMs ? 1 : 0;
            if (!allInAt && pictures.served() - servedBefore >= rows && !http().busy() &&
                !pictureDecoder().busy()) {
                allInAt = scheduler().now();
            }
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
        aboveMenuMib = std::max(aboveMenuMib,
                                static_cast<double>(peakResidentBytes() - menuPeak) / kBytesPerMib);
    }
    state.counters["above_menu_peak_mib"] = aboveMenuMib;
    state.counters["longest_frame_ms"] = longestWallMs;
    state.counters["longest_frame_thread_ms"] = longestThreadMs;
    state.counters["frames_over_50ms"] = framesOverBudget;
}

/// The catalogue's store as it lies on disk.
std::filesystem::file_time_type storeWritten(const std::filesystem::path& dataFolder) {
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(dataFolder, missing)) {
        if (file.path().string().ends_with("_extensions.json")) {
            return file.last_write_time();
        }
    }
    return {};
}

double threadMs() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * kMsPerSecond +
           static_cast<double>(spent.tv_nsec) / 1e6;
}

/// The frame in which a downloaded catalogue of that many games is merged with the store, the
/// frames after it, and in which of them the store is written. The time is the merging frame's.
void mergeCatalogue(State& state) {
    PortalSession session;
    session.portal().serve(kCataloguePath, catalogueOf(static_cast<int>(state.range(0))));
    session.start();
    auto& catalogue = addons::KelvarixMoreGamesModule::instance();
    bool merged = false;
    catalogue.addEventListener(
        addons::KelvarixGameFrameworkAddonsEvents::MODULE_MOREGAMES_INITIALIZED, &catalogue,
        [&] { merged = true; });
    // Each frame with the time it took and whether the store was written in it. The frames are
    // run as a window runs them, which looks at the network without waiting for it and leaves the
    // rest of the frame's time to the transfers; the headless host's step would wait for the
    // download inside the frame and so count the waiting as the frame's work.
    const auto frame = [&] {
        const auto due = std::chrono::steady_clock::now() +
                         std::chrono::duration<double, std::milli>(frameIntervalMs());
        const auto written = storeWritten(session.dataFolder());
        const double begun = threadMs();
        http().poll();
        pictureDecoder().poll();
        runFrame(frameIntervalMs());
        const double spentMs = threadMs() - begun;
        const bool wrote = storeWritten(session.dataFolder()) != written;
        std::this_thread::sleep_until(due);
        return std::pair(spentMs, wrote);
    };
    int writesInTheFrame = 0;
    int writesAfter = 0;
    double longestAfterMs = 0;
    double longestBeforeMs = 0;
    double longestMergingMs = 0;
    for ([[maybe_unused]] auto round : state) {
        session.host().wait(kBetweenUpdatesMs);
        merged = false;
        catalogue.update();
        std::pair<double, bool> merging;
        while (!merged) {
            merging = frame();
            // The frames that receive the catalogue and read it, before the one that merges it.
            longestBeforeMs = std::max(longestBeforeMs, merged ? 0.0 : merging.first);
        }
        writesInTheFrame += merging.second ? 1 : 0;
        longestMergingMs = std::max(longestMergingMs, merging.first);
        for (int after = 0; after < kFramesAfterTheMerge; ++after) {
            const auto [spentMs, written] = frame();
            writesAfter += written ? 1 : 0;
            longestAfterMs = std::max(longestAfterMs, spentMs);
        }
        state.SetIterationTime(merging.first / kMsPerSecond);
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["writes_in_the_frame"] = writesInTheFrame / rounds;
    state.counters["writes_after"] = writesAfter / rounds;
    state.counters["longest_frame_after_ms"] = longestAfterMs;
    state.counters["longest_frame_before_ms"] = longestBeforeMs;
    state.counters["longest_merging_frame_ms"] = longestMergingMs;
}

/// From the tap on the main menu's More Games to the catalogue's screen with its tiles, the
/// catalogue of that many games merged before.
void openCatalogue(State& state) {
    PortalSession session;
    session.portal().serve(kCataloguePath, catalogueOf(static_cast<int>(state.range(0))));
    session.start();
    for ([[maybe_unused]] auto round : state) {
        const double begun = threadMs();
        session.pilot().execute("press _AssetMainMenuMoreGamesBtn");
        session.host().step();
        state.SetIterationTime((threadMs() - begun) / kMsPerSecond);
        if (!pilot::findOnScreen("closeBtn")) {
            state.SkipWithError("the catalogue's screen did not open");
            return;
        }
        session.pilot().execute("press closeBtn");
        session.host().wait(kClosingMs);
    }
}

/// Whether the remoting layer takes a reply of that value: its packet within what a request may
/// receive, and its decoding within what a decoder may unfold.
bool accepted(const Value& reply) {
    const Bytes packet =
        encodeAmfPacket({{.target = "/1/onResult", .response = "null", .body = reply}});
    return packet.size() <= HttpRequest{}.maxBytes && decodeAmfPacket(packet).has_value();
}

/// The most rows of a reply that `accepted` takes, by halving.
int mostRows(const std::function<Value(int)>& replyOf) {
    int taken = 1;
    int refused = kRowsSurelyRefused;
    while (refused - taken > 1) {
        const int middle = std::midpoint(taken, refused);
        (accepted(replyOf(middle)) ? taken : refused) = middle;
    }
    return taken;
}

/// How many rows the largest leader board and medal list that the decoders accept hold.
void largestReplies(State& state) {
    const std::string address = "http://127.0.0.1:8080/pictures/avatar/1/40x40.png";
    for ([[maybe_unused]] auto round : state) {
        state.counters["leader_board_rows"] =
            mostRows([&](int rows) { return leaderBoardReply(rows, address); });
        state.counters["medals"] =
            mostRows([](int medals) { return medalListReply(medals, "http://127.0.0.1:8080"); });
    }
}

BENCHMARK(openLeaderBoard)
    ->Arg(kFewRows)
    ->Arg(kManyRows)
    ->Arg(kLargeRows)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(openMedalList)
    ->Arg(kFewRows)
    ->Arg(kManyRows)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(closeLeaderBoard)
    ->Arg(kFewRows)
    ->Arg(kManyRows)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(pointerMove)->Arg(kFewRows)->Arg(kManyRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(scrollFrame)
    ->Arg(kFewRows)
    ->Arg(kManyRows)
    ->Iterations(kScrollFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(startWithMedals)
    ->Arg(kFewMedals)
    ->Arg(kManyMedals)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(mergeCatalogue)
    ->Arg(kCatalogueGames)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(openCatalogue)
    ->Arg(kFewRows)
    ->Arg(kManyRows)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(openBoardOfLargeAvatars)
    ->Args({static_cast<int>(FarAvatar::Png), kFarAvatarRows})
    ->Args({static_cast<int>(FarAvatar::ProgressiveJpeg), kFarAvatarRows})
    ->Args({static_cast<int>(FarAvatar::PaddedPng), kFarAvatarRows})
    ->Args({static_cast<int>(FarAvatar::PaddedPng), kMoreFarAvatarRows})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(largestReplies)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(startUp)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeStartPictures)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headlessFrame, menu, Scene::Menu)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(headlessFrame, fullBoard, Scene::FullBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(windowFrame, menu, Scene::Menu)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(windowFrame, fullBoard, Scene::FullBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholePicture, menu, Scene::Menu)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholePicture, fullBoard, Scene::FullBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(merges)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(headlessPlay)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(growth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
