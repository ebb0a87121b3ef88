/*
 * Checks the small widgets: labels and buttons in several languages, form fields and the rounded
 * panel. They are put on the running stage, because language changes, pointer input and focus
 * reach them there. Labels and fields wrap display objects made by the test, so their effect is
 * read from the text or the frame of those objects.
 */
#include "platform/services/clipboard.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/gui/form_text_field.h"
#include "portal_engine/gui/multilanguage_simple_button.h"
#include "portal_engine/gui/round_rect.h"
#include "portal_engine/modules/runtime_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;

constexpr int kAlertPhrase = 144;

class Widgets : public RuntimeFixture {
protected:
    // The page is opened as multilingual, so that the tests may switch between languages.
    Widgets() { openPage("http://localhost/game", /*multilanguage=*/true); }

    static std::shared_ptr<Sprite> fieldSkin() {
        auto skin = std::make_shared<Sprite>();
        // The field finds its parts by these names; the background's three frames show its state.
        skin->add<MovieClip>(3)->name = "bg";
        skin->add<InputField>(100, 20)->name = "txt";
        return skin;
    }
};

TEST_F(Widgets, LabelFollowsTheLanguageUntilItLeavesTheStage) {
    const auto field = runtimeStage().add<TextField>(100, 20);
    const MultilanguageTextField label(field, kAlertPhrase);
    EXPECT_EQ(field->text(), "Alert");

    EngineDictionary::setLanguage("RUS");
    const std::string russian = field->text();
    EXPECT_EQ(russian, EngineDictionary::getTranslationById(kAlertPhrase));
    EXPECT_NE(russian, "Alert");

    // Leaving the stage ends the link to the language for good: after the return the label keeps
    // its Russian text.
    field->removeFromParent();
    runtimeStage().addChild(field);
    EngineDictionary::setLanguage("ENG");
    EXPECT_EQ(field->text(), russian);
}

TEST_F(Widgets, LabelKeepsWhatItWasGivenLast) {
    const auto field = runtimeStage().add<TextField>(100, 20);
    MultilanguageTextField label(field, kAlertPhrase);

    label.setText(Record{{"ENG", "Pupil"}, {"ESP", "Alumno"}});
    EngineDictionary::setLanguage("ESP");
    EXPECT_EQ(field->text(), "Alumno");
    EngineDictionary::setLanguage("UKR");
    // A record without the current language gives an empty text, not that of another language.
    EXPECT_EQ(field->text(), "");

    // Replaces the record, and a plain text stays the same in each language.
    label.setText("plain");
    EngineDictionary::setLanguage("ENG");
    EXPECT_EQ(field->text(), "plain");
}

TEST_F(Widgets, ButtonShowsThePointersState) {
    const auto clip = runtimeStage().add<MovieClip>(3);
    clip->add<Shape>(ShapeStyle{.width = 50, .height = 50});
    const MultilanguageSimpleButton button(clip, kAlertPhrase);
    // The phrase was passed in, yet the button reports none, since this clip has no text field to
    // label.
    EXPECT_EQ(button.id(), MultilanguageTextField::kNoPhrase);
    const Point on{10, 10};
    const Point off{200, 200};

    input().pointerMove(on);
    EXPECT_EQ(clip->currentFrame(), 2);
    input().pointerDown(on);
    input().pointerMove(off);
    // A pressed button keeps frame 3 when the pointer is dragged away; only the release sends it
    // to frame 1. Frame 2 is for a pointer above it.
    EXPECT_EQ(clip->currentFrame(), 3);
    input().pointerUp(off);
    EXPECT_EQ(clip->currentFrame(), 1);

    click(*clip);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(Widgets, FieldChecksItsTextByItsType) {
    const struct {
        // "any" takes an empty text and "password" needs one character, while an address needs a
        // dot after the host: "mira@lab" fails.
        std::string_view type;
        std::string_view text;
        bool passes;
    } cases[] = {
        {"any", "", true},       {"noempty", "", false},       {"password", "", false},
        {"password", "x", true}, {"email", "mira@lab", false}, {"email", "mira@lab.org", true},
    };
    for (const auto& [type, text, passes] : cases) {
        const auto skin = fieldSkin();
        FormTextField field(*skin, {.type = type, .text = text});
        EXPECT_EQ(field.check(), passes) << type << " " << text;
        EXPECT_EQ(skin->child<MovieClip>("bg")->currentFrame(), passes ? 1 : 2);
        EXPECT_EQ(field.field().masked, type == "password");

        field.setStatus(FormTextField::DISABLE);
        // Checking a disabled field must not replace frame 3 by the result's frame.
        field.check();
        EXPECT_EQ(skin->child<MovieClip>("bg")->currentFrame(), 3);
        EXPECT_FALSE(field.field().touchable);
    }
}

TEST_F(Widgets, FieldTakesTheFocusAndCopiesItself) {
    struct Memory final : Clipboard {
        std::string text() const override { return held; }
        void setText(std::string_view text) override { held = text; }
        std::string held;
    };
    provide<Clipboard>(std::make_shared<Memory>());
    const auto skin = fieldSkin();
    const FormTextField field(*skin, {.text = "a link", .autoSelect = true, .takeFocus = true});

    // The field was made before its skin had a stage, so the focus must be taken on arrival.
    runtimeStage().addChild(skin);
    EXPECT_EQ(runtimeStage().focus(), &field.field());
    click(field.field());
    EXPECT_EQ(service<Clipboard>()->text(), "a link");
}

TEST_F(Widgets, PanelInsetsItsBackgroundByTheBorder) {
    const auto panel = std::make_shared<RoundRect>(100, 50, RoundRect::Look{});
    // The background is the last child, drawn above the border.
    const auto& background = dynamic_cast<const Shape&>(*panel->children().back());
    // A border of 2 on each side leaves 100 - 4 = 96 by 50 - 4 = 46.
    EXPECT_EQ(background.bounds(panel.get()), (Rect{2, 2, 96, 46}));
    EXPECT_EQ(background.style.radius, 3);
}

}  // namespace
}  // namespace portal_engine
