/*
 * Takes the preloader from its first caption to the play event, with and without an advertising
 * network, a partner, a shared level or a banner. Tests raise the engine's progress and completion
 * events themselves and advance simulated time, so load() and complete() stand for a real
 * download. kDone tells that the progress stage is over, and kPlay that the game may begin.
 */
#include "portal_engine/modules/forms/form_preloader.h"

#include "dev_portal/dev_portal.h"
#include "platform/codec/picture.h"
#include "platform/services/ad_networks.h"
#include "platform/settings/settings.h"
#include "portal_engine/dialog_fixture.h"
#include "portal_engine/gui/ad_banner.h"
#include "portal_engine/modules/module_external_ads.h"
#include "portal_engine/modules/module_get_level.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto kDone = FormPreloader::ON_PROGRESS_DONE;
constexpr auto kPlay = FormPreloader::ON_CLICK_PLAY_BUTTON;

// A network whose advertisement lasts until the test ends it. showAd() accepts the request and
// keeps the callback, so calling finish() decides when the form may go on.
struct SlowNetwork final : IntergiClient {
    void allowHosts(const std::vector<std::string>&) override {}
    void initialise(std::string_view, std::string_view) override {}
    bool showAd(std::shared_ptr<Sprite>, double, double, std::string_view,
                Callback<bool> done) override {
        finish = std::move(done);
        return true;
    }

    Callback<bool> finish;
};

class FormPreloaderTest : public DialogFixture {
protected:
    // The portal member is declared further down but is still constructed before this body runs,
    // so its settings can be read here.
    FormPreloaderTest() { EXPECT_EQ(changeSettings().parse(portal.settingsJson()), std::nullopt); }

    void start(bool playButton, const std::string& params = "", bool partner = false) {
        // Settings and modules come before the form is built, because what it shows depends on
        // them. Listeners are added before activation so that no early event is missed.
        configure(params);
        EngineGlobal::module_external_ads().activate();
        EngineGlobal::module_get_level().activate();
        build("FormPreloader", {skin(SkinManager::PRELOADER_SKIN),
                                partner ? skin(SkinManager::PRELOADER_FRIEND_SKIN) : nullptr});
        hear(*form, {kDone, kPlay});
        form->iniData({playButton, false});
        form->activateForm();
    }

    void load(double waitMs) {
        EngineEvent::raise(EngineEvent::PRELOADER_PROGRESS, Record{{"proc", 100}});
        host.wait(waitMs);
    }
    void complete() {
        EngineEvent::raise(EngineEvent::PRELOADER_COMPLETED);
        host.wait(1100);
    }
    std::string caption() const { return text("txt", all("Procents").at(0)); }

    /// Starts with the banner network, whose address answers that.
    void startWithBanner(const std::string& content) {
        // Banner address, network and parameters must all be in place before start(), which
        // activates the advertising module.
        portal.serve("/banner", content);
        changeSettings().banner_url = portal.origin() + "/banner";
        changeSettings().banner_subpool_id = "00042";
        EngineGlobal::set_ads("cpmstar");
        EngineGlobal::set_params({{"poolid", "1&x=2"}});
        start(true);
        host.wait(1500);
    }

    dev_portal::DevPortal portal;
};

TEST_F(FormPreloaderTest, FillsItsBarAndThenOffersPlay) {
    start(true);
    EXPECT_EQ(caption(), "Initializing...");
    // Progress is reported as 100 at once, yet the bar runs at its own pace and shows 39% after
    // 1020 ms. Reporting 100 again does not make it jump.
    load(1020);
    load(0);
    EXPECT_EQ(caption(), "39%");
    host.wait(2500);
    EXPECT_THAT(takeHeard(), ElementsAre(kDone));
    EXPECT_EQ(caption(), "Initializing...");
    // A full bar is not enough for the play button; it appears after the completion event.
    EXPECT_THAT(all("PlayButton"), IsEmpty());

    complete();
    EXPECT_THAT(heard, IsEmpty());
    press("PlayButton");
    EXPECT_THAT(heard, ElementsAre(kPlay));
}

TEST_F(FormPreloaderTest, GoesOnByItselfWithoutAPlayButton) {
    start(false);
    // Completion alone leads straight to kPlay, with no progress reported and no time passed.
    EngineEvent::raise(EngineEvent::PRELOADER_COMPLETED);
    EXPECT_THAT(heard, ElementsAre(kPlay));
    EXPECT_THAT(all("PlayButton"), IsEmpty());
}

TEST_F(FormPreloaderTest, StaysEmptyBehindANetworkAndWaitsForItsAdvertisement) {
    const auto network = std::make_shared<SlowNetwork>();
    provide<IntergiClient>(network);
    EngineGlobal::set_ads("intergi");
    start(true);
    load(100);
    EXPECT_THAT(heard, IsEmpty());
    // Even an advertisement that ends with false releases the form. It then goes on to kPlay by
    // itself, although start() asked for a play button.
    network->finish(false);
    complete();
    EXPECT_THAT(heard, ElementsAre(kDone, kPlay));
    EXPECT_THAT(all("logo"), IsEmpty());
}

TEST_F(FormPreloaderTest, ASharedLevelBringsAPlayButtonThatCanBeSeenEvenAfterANetwork) {
    // Set before start(), which activates the level module.
    device().launchParameters.set("level", dev_portal::kSampleId);
    EngineGlobal::set_ads("intergi");
    start(false);
    ASSERT_TRUE(EngineGlobal::module_get_level().level_data());
    load(100);
    complete();
    // The form was started without a play button, but the shared level brings one, so kPlay must
    // wait for the press.
    EXPECT_THAT(takeHeard(), ElementsAre(kDone));
    press("PlayButton");
    EXPECT_THAT(heard, ElementsAre(kPlay));
}

TEST_F(FormPreloaderTest, StacksThePartnersLogoAboveThePortalsAndBothLeadAway) {
    start(true, "", /*partner=*/true);
    EXPECT_EQ(all("logo").at(0)->y, 146);
    EXPECT_THAT(all("And"), SizeIs(1));
    press("logo");
    press("partner_logo");
    EXPECT_THAT(outside->opened, AllOf(SizeIs(2), Each(EndsWith("utm_medium=preloader"))));
}

TEST_F(FormPreloaderTest, OfflineTheLogosTakeNoPressSinceTheyCouldOnlyOpenALink) {
    // Default settings replace the portal's before the form is built, which leaves the logos
    // without an address to open.
    changeSettings() = Settings();
    start(true, "", /*partner=*/true);
    for (const std::string_view name : {"logo", "partner_logo"}) {
        ASSERT_THAT(all(name), SizeIs(1)) << name;
        EXPECT_FALSE(all(name).at(0)->touchable) << name;
        EXPECT_FALSE(all(name).at(0)->handCursor) << name;
        press(name);
    }
    EXPECT_THAT(outside->opened, IsEmpty());
}

TEST_F(FormPreloaderTest, LeavesTheLogoOutWhenTheSettingsSaySo) {
    start(true, "<preloader_logo>0</preloader_logo>");
    EXPECT_THAT(all("logo"), IsEmpty());
    // Without a logo the bar moves up to 86; under the banner picture tested below it stands at
    // 255.
    EXPECT_EQ(all("ProgressBar").at(0)->y, 86);
}

TEST_F(FormPreloaderTest, ShowsABannerPictureInPlaceOfTheLogo) {
    startWithBanner(std::string(asText(encodePng(Bitmap(300, 250, 0xFF336699)))));
    // The & and = inside poolid are escaped, so the value cannot add a parameter of its own, and
    // subpoolid keeps its leading zeros.
    EXPECT_THAT(portal.requests(), ElementsAre("/banner?poolid=1%26x%3D2&subpoolid=00042"));
    EXPECT_THAT(all("logo"), IsEmpty());
    EXPECT_EQ(all("AdBanner").at(0)->width(), 300);
    EXPECT_EQ(all("ProgressBar").at(0)->y, 255);
}

TEST_F(FormPreloaderTest, IgnoresABannerThatIsNoPicture) {
    startWithBanner("#!/bin/sh");
    // The logo stays when the answer is no picture; the banner object remains but takes no width.
    EXPECT_THAT(all("logo"), SizeIs(1));
    EXPECT_EQ(all("AdBanner").at(0)->width(), 0);
}

TEST_F(FormPreloaderTest, IgnoresABannerFromAnotherHost) {
    // The picture itself is valid, so the change of host is the one reason left to refuse it.
    portal.serve("/banner", std::string(asText(encodePng(Bitmap(300, 250)))));
    portal.redirect("/moved", portal.origin() + "/banner");
    changeSettings().banner_url = replaceAll(portal.origin(), "127.0.0.1", "localhost") + "/moved";
    const auto banner = root->add<AdBanner>(400, 250, Callback<>());
    host.wait(100);
    EXPECT_THAT(portal.requests(), ElementsAre(testing::StartsWith("/moved")))
        << "the redirect leaves its host";
    EXPECT_EQ(banner->numChildren(), 0);
}

}  // namespace
}  // namespace portal_engine
