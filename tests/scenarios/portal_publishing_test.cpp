/*
 * Takes sets, levels, pictures, avatars and ratings through their dialogs to the portal, and
 * checks what arrived there and how the game was told of the end. A test calls the API, presses
 * and fills in what the dialogs ask for, and reads the portal's last call of the method. Failures
 * are set for one call only, so that the next attempt succeeds. The test picture's sharp edge
 * between red and clear shows how it was cropped and what it was drawn on.
 */
#include <algorithm>

#include "dev_portal/replies.h"
#include "platform/codec/picture.h"
#include "portal_engine/remoting/gateways/game_gateway.h"
#include "scenarios/portal_scenario.h"

using namespace platform;

using dev_portal::Failure;
using support::Dialog;
using testing::ElementsAre;

namespace {

using portal_engine::GameGateway;

// Alpha is the top byte, so this black is opaque and differs from a clear pixel.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

class PortalPublishing : public support::PortalScenario {
protected:
    /// An argument of that kind, "clip" or "bitmap": red in its left 100 columns, and clear beyond.
    Record picture(std::string_view kind, int width = 640, int height = 480) {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            // Row y starts at y * width. The smaller of width and 100 keeps a narrow picture's
            // fill within its row.
            std::ranges::fill(bitmap.editPixels().subspan(y * width, std::min(width, 100)), kRed);
        }
        // Each call writes the same file and the record holds only its path, so a new picture
        // replaces the one before.
        folder.write("picture.png", asText(encodePng(bitmap)));
        return {{kind, (folder.path() / "picture.png").string()}};
    }

    std::shared_ptr<Bitmap> sentPicture(std::string_view method) {
        return decodePicture(lastCall(method)["picture"].bytes());
    }
};

MATCHER_P2(HasSize, width, height, "") {
    // The pointer is tested first, so that a missing picture fails the match instead of being
    // dereferenced.
    return arg && arg->width() == width && arg->height() == height;
}

TEST_F(PortalPublishing, ASetIsDoneOnceItsLinkIsMailedAndTheLinkLeadsToIt) {
    const Record set{{"units", List{1, 2, 3}}};
    startAsGuest();
    api("sendSet", {set});
    awaitDialog(Dialog::kLink);
    EXPECT_EQ(textOf("f_game_url"), portal->origin() + "/?set=2");
    fill("f_your_name", "Ada");
    fill("f_your_email", "ada@example.com");
    choose(Dialog::kLink, "btn_send");

    awaitDialog(Dialog::kLink);
    // The portal was called although the friend's address was missing, and the form came back with
    // that field marked.
    EXPECT_TRUE(marked("f_friend_email"));
    EXPECT_FALSE(marked("f_your_name"));
    fill("f_friend_email", "bo@example.com");
    portal->fail("sendUrlToFriend", Failure::fault(), 1);
    choose(Dialog::kLink, "btn_send");
    choose(Dialog::kAlert, "btn_ok");
    awaitDialog(Dialog::kLink);
    // The two calls are the one without an address and the one that failed: here btn_ok only leads
    // back to the form, and the player has to send again.
    EXPECT_EQ(countOf("sendUrlToFriend"), 2);

    choose(Dialog::kLink, "btn_send");
    awaitDialog(Dialog::kNone);
    EXPECT_THAT(events(), ElementsAre("event_send_set_done"));
    EXPECT_EQ(lastCall("sendUrlToFriend")["fields"]["user_name"].text(), "Ada");

    // The number from the mailed link brings back the same set.
    startAsGuest({"--param", "set=2"});
    EXPECT_EQ(api("current_set"), Value(set));
}

TEST_F(PortalPublishing, ALevelGoesThroughSignInAndNamingWithItsCentralSquare) {
    startAsGuest();
    api("sendLevel", {"layout", picture("bitmap")});
    choose(Dialog::kLevel, "btn_send");
    signIn();
    choose(Dialog::kLevel, "btn_send");
    awaitDialog(Dialog::kLevel);
    EXPECT_TRUE(marked("f_levelname"));

    fill("f_levelname", "Чашка Петри");
    portal->fail("sendLevel", Failure::errorCode(GameGateway::UNKNOWN_ERROR), 1);
    choose(Dialog::kLevel, "btn_send");
    // Unlike with the set's link, btn_ok repeats the call itself, and the link dialog follows
    // without another press.
    choose(Dialog::kAlert, "btn_ok");
    closeDialog(Dialog::kLink);
    EXPECT_THAT(events(), ElementsAre("event_send_level_done"));

    EXPECT_EQ(lastCall("sendLevel")["fields"]["level_name"].text(), "Чашка Петри");
    const auto square = sentPicture("sendLevel");
    ASSERT_THAT(square, HasSize(480, 480));
    // The square starts at column (640 - 480) / 2 = 80, so the red columns 80 to 99 become 0 to
    // 19. From 20 on the clear part shows white.
    EXPECT_EQ(square->pixel(19, 0), kRed);
    EXPECT_EQ(square->pixel(20, 0), kWhite);

    api("sendLevel", {"layout"});
    choose(Dialog::kLevel, "btn_send");
    awaitDialog(Dialog::kLevel);
    // The level went out without a name, and the call still tells that it had no picture.
    EXPECT_TRUE(lastCall("sendLevel")["picture"].isNone());
}

TEST_F(PortalPublishing, AGalleryPictureIsDrawnOnBlackAtTheSizeAskedFor) {
    startSignedIn();
    api("sendImageGallery", {picture("clip")});
    choose(Dialog::kPicture, "btn_send");
    closeDialog(Dialog::kLink);
    EXPECT_THAT(events(), ElementsAre("event_send_gallery_done"));
    const auto sent = sentPicture("sendGallery");
    ASSERT_THAT(sent, HasSize(640, 480));
    EXPECT_EQ(sent->pixel(99, 0), kRed);
    EXPECT_EQ(sent->pixel(100, 0), kBlack);

    api("sendImageGallery", {picture("clip"), 2000, 1});
    choose(Dialog::kPicture, "btn_send");
    awaitDialog(Dialog::kLink);
    // Without a size the picture above went out at 640 by 480; a given size is kept exactly,
    // however flat.
    EXPECT_THAT(sentPicture("sendGallery"), HasSize(2000, 1));
}

TEST_F(PortalPublishing, ClosingTheSignInGivesThePublicationUp) {
    startAsGuest();
    api("sendImageGallery", {picture("clip")});
    choose(Dialog::kPicture, "btn_send");
    closeDialog(Dialog::kSignIn);
    EXPECT_THAT(events(), ElementsAre("event_send_gallery_canceled"));
    EXPECT_FALSE(modal());
}

TEST_F(PortalPublishing, EachAvatarReplacesTheLastOneThatThePortalNamed) {
    startSignedIn();
    // Returns the id that was sent, not the one that the portal answered with. Reading the events
    // here leaves none over for the next save.
    const auto save = [&] {
        api("sendAvatar", {"looks", picture("clip")});
        choose(Dialog::kPicture, "btn_send");
        awaitDialog(Dialog::kNone);
        EXPECT_THAT(events(), ElementsAre("event_send_avatar_done"));
        return lastCall("sendAvatar")["id"].text();
    };
    const auto profileChecks = countOf("getUserProfileBySession");
    EXPECT_EQ(save(), "-1");
    EXPECT_THAT(sentPicture("sendAvatar"), HasSize(516, 330));
    EXPECT_EQ(countOf("getUserProfileBySession"), profileChecks + 1);

    // The first save sends -1, as there is no avatar yet, and the portal names 2. The second sends
    // 2 but gets no id back, so the third must still send 2.
    portal->fail("sendAvatar", Failure::reply(dev_portal::success(nullptr)), 1);
    EXPECT_EQ(save(), "2");
    EXPECT_EQ(save(), "2");
}

TEST_F(PortalPublishing, ARatingSurvivesASignInAndTryAgainRepeatsIt) {
    startAsGuest({"--param", "level=1"});
    api("rateLevel");
    choose(Dialog::kRating, "btn_bad");
    signIn();
    EXPECT_EQ(lastCall("rateLevel")["rating"], Value(0));

    portal->fail("rateLevel", Failure::errorCode(GameGateway::UNKNOWN_ERROR), 1);
    choose(Dialog::kRating, "btn_good");
    choose(Dialog::kAlert, "btn_ok");
    awaitDialog(Dialog::kNone);
    // The three are the bad rating, the good one that failed and its repeat. Only one event comes
    // of them all.
    EXPECT_EQ(countOf("rateLevel"), 3);
    EXPECT_EQ(lastCall("rateLevel")["rating"], Value(5));
    EXPECT_THAT(events(), ElementsAre("event_rate_level_done"));
}

TEST_F(PortalPublishing, WithoutASharedLevelThereIsNothingToRate) {
    startAsGuest();
    // No level was given at the start, so the call is cancelled without a dialog.
    api("rateLevel");
    EXPECT_THAT(events(), ElementsAre("event_rate_level_canceled"));
    EXPECT_FALSE(modal());
}

}  // namespace
