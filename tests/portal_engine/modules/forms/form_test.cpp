/*
 * Tests the base form through a minimal dialog: its scaling and centring on stages of several
 * sizes, the order of events on closing, and a fade-out that is interrupted by showing the form
 * again.
 */
#include "portal_engine/modules/forms/form.h"

#include "platform/display/shape.h"
#include "portal_engine/modules/runtime_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;

/// A dialog of 500 by 400 with a close button.
class PlainForm final : public Form {
public:
    PlainForm() : Form(runtimeStage().add<Sprite>(), {}) {
        sp_target->setPosition({300, 300});
        sp_form = std::make_shared<Sprite>();
        sp_form->add<Shape>(ShapeStyle{.width = 500, .height = 400})->name = "bg";
        closer->name = "btn_close";
        closer->add<Shape>(ShapeStyle{.width = 20, .height = 20});
        sp_form->addChild(closer);
        // ini() and iniEvents() run last, once the background and the close button are in place
        // under their names.
        Form::ini();
        Form::iniEvents();
    }

    using Form::sp_form;
    const std::shared_ptr<MovieClip> closer = std::make_shared<MovieClip>(3);
};

using FormTest = RuntimeFixture;

TEST_F(FormTest, FitsTheStageAndStaysCentred) {
    // Centred means minus half the scaled size, in whole pixels: at 0.46875 the halves are 117.19
    // and 93.75, giving -117 and -94. In the 300 by 250 case the dialog is 350 by 280; at -200 its
    // right edge lies at 150, half the stage's width. Desktop scales go below 0.7 and above 1,
    // unlike the browser ones here.
    const struct {
        Platform platform;
        int width;
        int height;
        double scale;
        Point position;
    } cases[] = {
        {Platform::Browser, 800, 600, 1, {-250, -200}},
        {Platform::Browser, 420, 600, 0.8, {-200, -160}},
        // Too large even at the least scale, so the corner of the close button is kept in view.
        {Platform::Browser, 300, 250, 0.7, {-200, -125}},
        {Platform::Desktop, 480, 320, 0.46875, {-117, -94}},
        {Platform::Desktop, 1536, 2048, 2, {-500, -400}},
    };
    PlainForm form;
    form.activateForm();
    for (const auto& example : cases) {
        device().platform = example.platform;
        runtimeStage().resizeScreen(example.width, example.height);
        EXPECT_DOUBLE_EQ(form.sp_form->scaleX, example.scale) << example.width;
        EXPECT_EQ(form.sp_form->position(), example.position) << example.width;
    }
}

TEST_F(FormTest, CloseButtonHidesBeforeItReports) {
    PlainForm form;
    std::vector<bool> shownWhenReported;
    // The listener records visibility at the moment of the event, so hiding after reporting would
    // store true.
    form.addEventListener(Form::ON_CLICK_CLOSE_BUTTON, &*run,
                          [&] { shownWhenReported.push_back(form.sp_form->visible); });
    form.activateForm();
    click(*form.closer);
    EXPECT_THAT(shownWhenReported, ElementsAre(false));

    // Once the events are cleared, the close button no longer closes the form.
    form.clearEvents();
    form.activateForm();
    click(*form.closer);
    EXPECT_TRUE(form.active());
}

TEST_F(FormTest, ShownAgainDuringItsFadeOutItStays) {
    PlainForm form;
    form.activateForm(Form::SHOW_UP);
    EXPECT_EQ(form.sp_form->alpha, 0);
    host.wait(700);
    form.deactivateForm(Form::SHOW_UP);
    host.wait(200);
    // Shown again 200 ms into the fade. The abandoned fade must not go on to hide the form or
    // leave its alpha or brightness halfway.
    form.activateForm();
    host.wait(1000);

    EXPECT_TRUE(form.sp_form->visible);
    EXPECT_EQ(form.sp_form->alpha, 1);
    EXPECT_EQ(form.sp_form->brightness, 0);
}

}  // namespace
}  // namespace portal_engine
