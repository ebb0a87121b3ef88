#include <gtest/gtest.h>

#include "addons/addons_events.h"
#include "addons/extensions/more_games_module.h"
#include "bench/drawing_meter.h"
#include "bench/memory_use.h"
#include "bench/portal_session.h"
#include "bench/session.h"

namespace bench {
namespace {

constexpr int kMostDrawCalls = 20;
/// Both longer than a leader board's window.
constexpr int kFewRows = 100;
constexpr int kManyRows = 400;

/// The parts of the speed budgets that are counts, and so the same on any machine.
class Budgets : public testing::Test {
protected:
    DrawingCounts countAtRest() {
        const DrawingMeter meter;
        session.host().wait(3000);
        return meter.counts();
    }

    Session session;
};

TEST_F(Budgets, TheRestingMenuIsNotDrawn) {
    EXPECT_EQ(countAtRest().framesDrawn, 0);
}

TEST_F(Budgets, AFullBoardTakesFewDrawCallsAndRasterisesOnlyWhatChanges) {
    session.openFullBoard();
    const DrawingCounts resting = countAtRest();
    EXPECT_GT(resting.framesDrawn, 0) << "the bubbles rise";
    EXPECT_EQ(resting.rasterised, 0);

    const DrawingMeter meter;
    session.setOffMerges();
    EXPECT_LE(meter.counts().mostDrawCalls, kMostDrawCalls);
    EXPECT_GT(meter.counts().rasterised, 0) << "the money counts up";
    EXPECT_EQ(countAtRest().rasterised, 0);
}

TEST_F(Budgets, PlayingOnDoesNotGrowTheHeap) {
    constexpr int kPlacements = 200;
    // Less than the smallest object that a placement could leave behind.
    constexpr int kBytesPerPlacement = 32;
    session.openFullBoard();
    const DrawingMeter drawing;
    session.play(kPlacements);
    const std::int64_t before = heapInUse();

    session.play(kPlacements);

    EXPECT_LT(heapInUse() - before, kPlacements * kBytesPerPlacement);
}

/// Only what the window shows is rasterised, so a longer board makes no more bitmaps.
TEST(LongLists, OpeningALeaderBoardMakesTheBitmapsOfTheRowsItShowsAndNoMore) {
    const auto bitmapsMadeOpening = [](int rows) {
        PortalSession session;
        const std::string avatar = session.portal().origin() + "/pictures/avatar/1/40x40.png";
        session.portal().fail("getScore",
                              dev_portal::Failure::reply(leaderBoardReply(rows, avatar)));
        session.start();
        const std::uint64_t before = newestBitmap();
        const DrawingMeter drawing;
        session.openLeaderBoard();
        return newestBitmap() - before;
    };
    EXPECT_EQ(bitmapsMadeOpening(kManyRows), bitmapsMadeOpening(kFewRows));
}

/// The badge that counts the catalogue's news is drawn again only when its number changes.
TEST(LongLists, ACatalogueThatComesAgainUnchangedMakesNoBitmap) {
    constexpr int kGames = 50;
    // Longer than the catalogue's shortest time between two downloads.
    constexpr double kBetweenUpdatesMs = 1100;
    PortalSession session;
    session.portal().serve("/api/xml/mobile/games.xml", catalogueOf(kGames));
    session.start();
    auto& catalogue = addons::KelvarixMoreGamesModule::instance();
    int merges = 0;
    catalogue.addEventListener(
        addons::KelvarixGameFrameworkAddonsEvents::MODULE_MOREGAMES_INITIALIZED, &catalogue,
        [&] { ++merges; });
    session.host().wait(kBetweenUpdatesMs);
    const std::uint64_t before = newestBitmap();

    catalogue.update();
    while (merges == 0) {
        session.host().step();
    }

    // The one bitmap is the one that asks for the newest.
    EXPECT_EQ(newestBitmap(), before + 1);
}

}  // namespace
}  // namespace bench
