/*
 * Drives the login dialog by keyboard and by button, checking the credentials it reports and the
 * portal pages it opens.
 */
#include "portal_engine/modules/forms/form_login.h"

#include "portal_engine/dialog_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using FormLoginTest = DialogFixture;

TEST_F(FormLoginTest, IsFilledAndSentFromTheKeyboardAndForgetsThePasswordAtTheEnd) {
    show("FormLogin");
    hear(*form, {FormLogin::ON_CLICK_LOGIN_BUTTON});
    // Nothing is tapped first, so the nickname field must have the focus as soon as the dialog is
    // shown; Tab then moves on to the password.
    Input::typeText("Mira");
    input().keyDown(Key::Tab);
    Input::typeText("secret");
    EXPECT_THAT(heard, IsEmpty());
    input().keyDown(Key::Enter);
    EXPECT_EQ(lastValue, Value(Record{{"nickname", "Mira"}, {"password", "secret"}}));
    // Enter and the button both send, which makes two events. Sending keeps the dialog's text; it
    // is clearEvents() that must empty the password.
    tap("btn_login");
    EXPECT_THAT(heard, SizeIs(2));
    EXPECT_TRUE(at<InputField>("f_password/txt").masked);

    form->clearEvents();
    EXPECT_EQ(text("f_password/txt"), "");
}

TEST_F(FormLoginTest, OpensThePortalsPagesWithTheClientHash) {
    struct Case {
        const char* button;
        const char* page;
        std::string_view event;
    };
    const Case kCases[] = {
        {"btn_join", "/portal-registration/", FormLogin::ON_CLICK_JOIN_BUTTON},
        {"btn_forgot", "/portal-forgot_password/", FormLogin::ON_CLICK_FORGOT_PASSWORD_BUTTON},
        {"btn_facebook", "/portal-login/", FormLogin::ON_CLICK_FACEBOOK_BUTTON}};
    show("FormLogin");
    // A press must both raise its event and open its page. Taking the events and the opened
    // addresses out on each pass keeps one button's results from counting for the next. The hash
    // must end the address.
    for (const auto& [button, page, event] : kCases) {
        hear(*form, {event});
        tap(button);
        EXPECT_THAT(takeHeard(), ElementsAre(event));
        EXPECT_THAT(std::exchange(outside->opened, {}),
                    ElementsAre(AllOf(HasSubstr(page), EndsWith("&hash=" + EngineGlobal::hash()))));
    }
}

}  // namespace
}  // namespace portal_engine
