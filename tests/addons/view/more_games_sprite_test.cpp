/*
 * Checks the screen of further games, its tiles, and the badge that counts what the player has not
 * seen, all on a real catalogue fed through list(). Screen and badge may be added before a merge
 * and catch up when it ends. To merge again in a running game, a test changes the list, lets 61
 * frames pass, calls framework().update() and then runs kFramesToMerge frames. Results are read
 * from children, positions and pixels.
 */
#include "addons/view/more_games_sprite.h"

#include "addons/catalogue_fixture.h"
#include "addons/view/game_item_sprite.h"
#include "addons/view/more_games_natificator_image.h"
#include "platform/display/input/input.h"
#include "platform/display/quad.h"

namespace addons {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

class MoreGamesScreen : public CatalogueFixture {
protected:
    static std::shared_ptr<KelvarixMoreGamesSprite> open(bool landscape = false) {
        return renderer().stage().add<KelvarixMoreGamesSprite>(landscape);
    }

    // Filters by type because the screen has other children too. The names come in child order,
    // which is the order of the grid.
    static support::Lines tilesOf(const Sprite& screen) {
        support::Lines ids;
        for (const auto& child : screen.children()) {
            if (std::dynamic_pointer_cast<KelvarixGameItemSprite>(child)) {
                ids.push_back(child->name);
            }
        }
        return ids;
    }

    static void tap(Point point) {
        input().pointerDown(point);
        input().pointerUp(point);
    }
};

TEST_F(MoreGamesScreen, FillsItsGridOnceTheCatalogueIsReady) {
    std::string games;
    for (int id = 1; id <= 30; ++id) {
        games += game(std::to_string(id));
    }
    // The own game is listed last and would lead the reversed order, but it brings no newer
    // version, so the first cell goes to game 30.
    list(games + game(kOwnId, "1.0.2"));
    install();
    ini({});
    const auto portrait = open();
    EXPECT_THAT(tilesOf(*portrait), IsEmpty());
    frames(kFramesToMerge);
    // Four columns by five rows take games 30 down to 11. The last one sits at x = 72 + 3 * 160 =
    // 552 and y = 76 + 4 * 192 = 844.
    EXPECT_EQ(tilesOf(*portrait).size(), 20U);
    EXPECT_EQ(portrait->child("30")->position(), (Point{72, 76}));
    EXPECT_EQ(portrait->child("11")->position(), (Point{552, 844}));

    const auto landscape = open(true);
    EXPECT_EQ(tilesOf(*landscape).size(), 24U);
    EXPECT_EQ(landscape->child("7")->position(), (Point{828, 593}));
}

TEST_F(MoreGamesScreen, ShowsTheUpdateFirstOpensLinksAndMarksAllSeenOnClosing) {
    // Makes the own game and "old" known, so that the second launch has just one new game and one
    // update.
    launchWith(game(kOwnId, "1.0.2") + game("old"));
    launchWith(game(kOwnId, "1.1") + game("old") + game("new"));
    const auto screen = open();
    frames(2);
    // Reversed, the list would read new, old, own; the update moves the own game to the front.
    EXPECT_THAT(tilesOf(*screen), ElementsAre(kOwnId, "new", "old"));

    const auto picture = HeadlessHost::picture();
    // Compares a spot of one tile with the same spot of tile 2, which is "old" and carries no
    // mark. Tiles are 160 apart, so tile 2 starts 320 to the right of the first.
    const auto differs = [&](int tile, int x, int y) {
        return picture->pixel(72 + 160 * tile + x, 76 + y) != picture->pixel(72 + 320 + x, 76 + y);
    };
    EXPECT_TRUE(differs(1, 30, 10)) << "the NEW mark";
    EXPECT_FALSE(differs(1, 70, 70)) << "the same icon";

    listen(*screen, {KelvarixMoreGamesSprite::CLOSE});
    // The screen only announces CLOSE; whoever opened it has to dispose of it.
    screen->addEventListener(KelvarixMoreGamesSprite::CLOSE, run.get(), [&] { screen->dispose(); });
    // Tile 1 spans x from 232 to 392, so this tap lands on "new" and opens its link.
    tap({300, 150});
    tap({735, 30});
    EXPECT_THAT(links, ElementsAre("http://games.test/new"));
    EXPECT_THAT(heard, ElementsAre(KelvarixMoreGamesSprite::CLOSE));
    // The new game is seen now. The one that remains is the update, which looking at the screen
    // does not settle.
    EXPECT_EQ(MoreGames::amount_notifications(), 1U);
}

TEST_F(MoreGamesScreen, TheBadgeFollowsTheCatalogueOnItsButtonsCorner) {
    launchWith("");
    const auto button = renderer().stage().add<Quad>(80, 40, kWhite);
    button->setPosition({100, 200});
    const auto badge = renderer().stage().add<KelvarixMoreGamesNatificatorImage>(button.get());
    EXPECT_FALSE(badge->visible);
    list(game("a"));
    frames(61);
    framework().update();
    frames(kFramesToMerge);
    EXPECT_TRUE(badge->visible);
    // The button spans 80 by 40 from (100, 200), so its upper right corner is (180, 200), and the
    // badge is centred there.
    EXPECT_EQ(badge->bounds(nullptr).center(), (Point{180, 200}));
}

/// The badge keeps the picture of a number it has shown, so it must still change with the count.
TEST_F(MoreGamesScreen, TheBadgeShowsTheCountAsItChangesGoesToNoneAndComesBack) {
    launchWith(game("a"));
    const auto badgeAt = [] {
        return renderer().stage().add<KelvarixMoreGamesNatificatorImage>(nullptr);
    };
    const auto badge = badgeAt();
    const auto pictureOf = [](const KelvarixMoreGamesNatificatorImage& shown) {
        // Copies the pixels, so a picture can still be compared after the badge has changed to
        // another number.
        const auto pixels = shown.texture.bitmap->pixels();
        return std::vector(pixels.begin(), pixels.end());
    };
    const auto merge = [&](const std::string& games) {
        list(games);
        frames(61);
        framework().update();
        // Waits for the download to finish; the frames after it then carry the merge through.
        http().settle(kPatienceMs);
        frames(kFramesToMerge);
    };

    merge(game("a") + game("b"));
    const auto one = pictureOf(*badge);
    merge(game("a") + game("b") + game("c"));
    const auto two = pictureOf(*badge);
    EXPECT_NE(one, two);
    MoreGames::clearNewGamesNotifications();
    // The list is unchanged and its games were marked as seen, so the count is 0 and the badge
    // hides.
    merge(game("a") + game("b") + game("c"));
    EXPECT_FALSE(badge->visible);
    // d and e are new, which makes 2 again, and the picture must equal the earlier one for 2.
    merge(game("a") + game("d") + game("e"));
    EXPECT_TRUE(badge->visible);
    EXPECT_EQ(pictureOf(*badge), two);
    merge(game("a") + game("d"));
    EXPECT_EQ(pictureOf(*badge), one);
    EXPECT_EQ(pictureOf(*badgeAt()), one) << "a badge made afresh, as a rebuilt menu makes it";
}

TEST_F(MoreGamesScreen, ATilesSpinnerGoesOnceHoweverItsDownloadEnds) {
    // The second game is written out without an icon, so its download has nothing to fetch.
    launchWith(game("loads") + "<game><id>fails</id><android/></game>");
    // Disposes of a screen whose icons are still on their way; their arrival must not disturb the
    // screen opened next.
    open()->dispose();
    const auto screen = open();
    const auto partsOf = [&](std::string_view id) {
        return screen->child<Sprite>(id)->numChildren();
    };
    // The third part is the spinner, gone two frames later whether the icon came or not.
    EXPECT_EQ(partsOf("loads"), 3);
    frames(2);
    EXPECT_EQ(partsOf("loads"), 2);
    EXPECT_EQ(partsOf("fails"), 2);
    screen->dispose();
    // A second disposal must do nothing more than the first.
    screen->dispose();
    frames(1);
    EXPECT_EQ(renderer().stage().numChildren(), 1);
}

}  // namespace
}  // namespace addons
