/*
 * Checks the dialogs that send a picture, a level or a link, by typing and tapping as a player
 * would and comparing the record raised with the send event. The picture test reloads one open
 * dialog with bitmaps of several shapes. The link tests also cover the focus order of the fields
 * and the address opened by a share button.
 */
#include "platform/services/share_client.h"
#include "platform/settings/settings.h"
#include "portal_engine/dialog_fixture.h"
#include "portal_engine/modules/forms/form_send_level.h"
#include "portal_engine/modules/forms/form_send_url_to_friends.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using PublishingFormsTest = DialogFixture;

TEST_F(PublishingFormsTest, TheOneThumbnailFitsItsBoxAndIsNeverThinnerThanAPixel) {
    struct Case {
        int width;
        int height;
        Rect expected;
    };
    // The box is 300 by 225 and the picture keeps its proportions, centred. 516 by 330 scales by
    // 300/516 to a height of 191.9, rounded to 192, and its top is (225 - 192) / 2 = 16.5, rounded
    // to 17. Small pictures are enlarged, as 100 by 50 is to 300 by 150. At 4000 by 1 the height
    // would be 0.075, so it is held at 1.
    const Case kCases[] = {{640, 480, {0, 0, 300, 225}},
                           {516, 330, {0, 17, 300, 192}},
                           {100, 50, {0, 38, 300, 150}},
                           {4000, 1, {0, 112, 300, 1}},
                           {1, 4000, {150, 0, 1, 225}}};
    show("FormSendGallery");
    for (const auto& [width, height, expected] : kCases) {
        form->iniData({std::make_shared<Bitmap>(width, height, 0xFF336699), "160", "161"});
        EXPECT_EQ(at("img_gallery").localBounds(), expected) << width << "x" << height;
        // The same form takes each new picture, so a count of 1 shows that the previous one was
        // removed.
        EXPECT_EQ(all("Thumbnail").at(0)->numChildren(), 1);
    }
}

TEST_F(PublishingFormsTest, ALevelWithoutAPictureIsSentWithItsName) {
    show("FormSendLevel", {"packed", nullptr, nullptr, "211", "211"});
    hear(*form, {FormSendLevel::ON_CLICK_SEND_BUTTON});
    EXPECT_EQ(text("btn_send/txt"), "Send Level");
    EXPECT_EQ(all("Thumbnail").at(0)->numChildren(), 0);
    // No field is tapped first: the dialog must have given the name field the focus by itself.
    Input::typeText("Swamp");
    tap("btn_send");
    EXPECT_EQ(lastValue, Value(Record{{"level_name", "Swamp"}}));
}

TEST_F(PublishingFormsTest, TheLinkDialogKeepsWhatWasTypedAndSendsOnEnter) {
    signIn();
    const List arguments{"http://portal.example/1", "211", "210"};
    show("FormSendUrlToFriends", arguments);
    hear(*form, {FormSendUrlToFriends::ON_CLICK_SEND_BUTTON});
    // The focus starts in the name field, behind the prefilled "Mira H.", so the mark is appended.
    // This Tab moves on to the player's own address, which stays as it is, and the Tabs in the
    // loop reach the two fields still to be filled.
    Input::typeText("!");
    input().keyDown(Key::Tab);
    for (const auto* typed : {"a@example.com", "Look"}) {
        input().keyDown(Key::Tab);
        Input::typeText(typed);
    }
    // Loading the same arguments again must not put the prefilled values back over the typed ones.
    form->iniData(arguments);
    input().keyDown(Key::Enter);
    EXPECT_EQ(lastValue, Value(Record{{"user_name", "Mira H.!"},
                                      {"user_email", "mira@example.com"},
                                      {"friend_emails", "a@example.com"},
                                      {"user_message", "Look"}}));
}

TEST_F(PublishingFormsTest, TheLinkCannotBeEditedAndIsSharedEscaped) {
    changeSettings().share_url = "http://share.example/";
    provide<ShareClient>(std::make_shared<WebShareClient>());
    show("FormSendUrlToFriends", {"http://a.example/?x=1&y", "211", "210"});
    hear(*form, {FormSendUrlToFriends::ON_CLICK_SEND_BUTTON});
    // Neither the typing nor Enter may have an effect here. The shared address below still holds
    // the original link, with its "&" written as %26 so that "y" stays part of the url parameter.
    tap("f_game_url");
    Input::typeText("junk");
    input().keyDown(Key::Enter);
    tap("yahoobkm");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(
        outside->opened,
        ElementsAre(EndsWith("service=yahoobkm&url=http%3A%2F%2Fa.example%2F%3Fx%3D1%26y")));
}

}  // namespace
}  // namespace portal_engine
