/*
 * Checks when the intro reports that it is prepared and what it raises when it ends. The order is
 * to load the settings, activate, wait for the prepared event and then call show(). With an intro
 * to show, the skin must load first; without one, both steps answer during the call.
 */
#include "portal_engine/modules/module_intro.h"

#include "portal_engine/modules/runtime_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kPrepared = EngineEvent::INTRO_INITIALIZED;
// An event is recorded as its name, a space and its value, so this is FORM_CLOSE carrying the
// intro's result.
constexpr auto kResult = "event_form_close engine_intro_on_result";

class Intro : public RuntimeFixture {
protected:
    Intro() {
        serveSkins();
        listenFor({kPrepared, EngineEvent::FORM_CLOSE, EngineEvent::MODULE_DEACTIVE});
    }

    static ModuleIntro& intro() { return EngineGlobal::module_intro(); }
};

TEST_F(Intro, IsPreparedOnceItsSkinIsInAndSkippedForASharedLevel) {
    loadSettings();
    intro().activate({/*debug=*/false});
    EXPECT_THAT(takeHeard(), IsEmpty()) << "the skin is on its way";
    EXPECT_THAT(awaitHeard(), ElementsAre(kPrepared));
    EXPECT_TRUE(intro().intro_initialised());

    // The result has to come before the module's end, and both are raised during the call.
    intro().show(/*skip=*/true);
    EXPECT_THAT(takeHeard(), ElementsAre(kResult, "event_module_deactive MODULE_INTRO"));
}

TEST_F(Intro, WithoutAnIntroItIsPreparedAtOnceAndEndsAtOnce) {
    const struct {
        std::string params;
        // Either condition alone leaves the intro out: the setting, or debug with default
        // settings.
        bool debug;
    } cases[] = {{"<intro>0</intro>", false}, {"", true}};
    for (const auto& [params, debug] : cases) {
        // A new page starts a new run, so the skins and listeners set up by the constructor have
        // to be set up again.
        openPage();
        serveSkins();
        listenFor({kPrepared, EngineEvent::FORM_CLOSE, EngineEvent::MODULE_DEACTIVE});
        loadSettings(params);
        intro().activate({debug});
        EXPECT_THAT(takeHeard(), ElementsAre(kPrepared)) << params;
        intro().show();
        EXPECT_THAT(takeHeard(), ElementsAre(kResult)) << "nothing was built, so nothing ends";
    }
}

}  // namespace
}  // namespace portal_engine
