/*
 * Checks how a downloaded list of games is merged with the stored one, and what follows from it:
 * order, marks for unseen games, the update flag and notifications. After launchWith() the merge
 * is done, while install() and ini() leave it to the frames that follow, so a test can act before
 * it. What one launch stored decides what the next one calls new, so the order of launches within
 * a test matters.
 */
#include "addons/catalogue_fixture.h"
#include "platform/codec/limits.h"
#include "platform/services/notifier.h"

namespace addons {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using Catalogue = CatalogueFixture;

/// The identifiers in the order of `games`, with a "*" behind each unseen one.
std::string listed() {
    std::string ids;
    for (const auto& game : MoreGames::games()) {
        ids += (ids.empty() ? "" : " ") + game.id() + (game.active ? "" : "*");
    }
    return ids;
}

TEST_F(Catalogue, TheDownloadDecidesTheGamesAndTheStoreWhichAreNew) {
    launchWith(game("a") + game("b") + game("web only", "1", "web"));
    // The last game listed comes first, the one for another platform is left out, and a first
    // launch marks nothing as new.
    EXPECT_EQ(listed(), "b a");
    launchWith(game("c") + game("b") + game("d") + game("c"));
    // Read from the end, the list gives c, d, b, with the repeated c taken once. Only b was known
    // from the launch before.
    EXPECT_EQ(listed(), "c* d* b");
    EXPECT_EQ(MoreGames::amount_notifications(), 2U);

    MoreGames::clearNewGamesNotifications();
    launchWith(game("a") + game("c"));
    // The second launch had dropped a, so it counts as new again, while c was marked as seen by
    // the clearing.
    EXPECT_EQ(listed(), "c a*");
}

TEST_F(Catalogue, ComparesVersionsPartByPartAsNumbers) {
    // The results fit an own version of 1.0.2. 1.0.10 is newer since 10 is more than 2, though it
    // sorts lower as text; 1.x.3 compares like 1.0.3; a fourth part does not count.
    const std::pair<const char*, bool> cases[] = {
        {"1.0.3", true},  {"1.0.10", true},   {"1.1", true},    {"1.x.3", true},
        {"1.0.2", false}, {"1.0.2.1", false}, {"0.9.9", false}, {"", false}};
    for (const auto& [version, newer] : cases) {
        launchWith(game(kOwnId, version));
        EXPECT_EQ(MoreGames::isUpdateNotification(), newer) << version;
    }
}

TEST_F(Catalogue, AFailedDownloadFallsBackAndALaterActivationTriesAgain) {
    using dev_portal::Failure;
    for (const Failure& failure : {Failure::garbage(), Failure::httpError(404)}) {
        portal.fail(kPath, failure, 1);
        launchWith(game("a"));
        EXPECT_TRUE(MoreGames::instance().initialized());
        EXPECT_THAT(listed(), testing::HasSubstr("ostrevane"));

        device().dispatchEvent(Device::ACTIVATE);
        EXPECT_TRUE(MoreGames::instance().initialized()) << "too soon after the last merge";
        // An activation soon after a merge is ignored; 61 frames are enough to get past that wait.
        frames(61);
        listen(MoreGames::instance(), {Events::MODULE_MOREGAMES_INITIALIZED});
        device().dispatchEvent(Device::ACTIVATE);
        // This one arrives while the merge is under way and must not start another, hence the
        // single event.
        device().dispatchEvent(Device::ACTIVATE);
        frames(kFramesToMerge);
        EXPECT_EQ(heard.size(), 1U);
        EXPECT_EQ(listed(), "a*");
    }
}

TEST_F(Catalogue, NeitherADamagedStoreNorAHugeListSpoilsTheNextStart) {
    // One entry is a number instead of an object, the other has broken XML and a negative index.
    data.write("com.example.own_extensions.json",
               R"({"games":{"a":7,"b":{"xml":"<","index":-1}}})");
    install();
    ini({});
    EXPECT_EQ(MoreGames::games().size(), 2U);
    EXPECT_FALSE(MoreGames::isUpdateNotification());

    std::string many;
    // Runs one past the limit, so the store has to hold back an entry for the next start to read
    // it without a report.
    for (std::size_t id = 0; id <= kMaxRecordEntries; ++id) {
        many += game(std::to_string(id));
    }
    launchWith(many);
    install();
    ini({});
    EXPECT_EQ(MoreGames::games().size(), kMaxRecordEntries);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Catalogue, DeactivationsBeforeTheMergePostTheirNotificationsOnceAfterIt) {
    struct Area final : Notifier {
        void post(std::string_view code, const LocalNotification& note) override {
            posted.push_back(fmt::format("{} {} {}", code, note.number, note.title));
        }
        support::Lines posted;
    };
    // Stores an empty list first, because a first launch would mark nothing as new.
    launchWith("");
    list(game("a") + game(kOwnId, "2"));
    install();
    const auto area = std::make_shared<Area>();
    provide<Notifier>(area);
    listen(MoreGames::instance(), {Events::NOTIFICATION});
    ini({});
    device().dispatchEvent(Device::DEACTIVATE);
    device().dispatchEvent(Device::DEACTIVATE);
    EXPECT_THAT(area->posted, IsEmpty());
    frames(kFramesToMerge);
    EXPECT_THAT(area->posted, ElementsAre("notifications_new_games 2 New Games",
                                          "notifications_new_game_version 3 Game is Updated."));
    // Two notifications are posted, but the event comes once.
    EXPECT_THAT(heard, ElementsAre(Events::NOTIFICATION));
}

}  // namespace
}  // namespace addons
