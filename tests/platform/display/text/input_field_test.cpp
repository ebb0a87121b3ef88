/*
 * Types and drags in a focused field through the global input and reads back its text, the
 * clipboard and the caret. Keys go to whatever has the focus, so the fixture gives it to the field
 * first. The caret keeps its place from one key to the next, so the order of the keys decides the
 * result.
 */
#include "platform/display/text/input_field.h"

#include <gtest/gtest.h>

#include "platform/core/scheduler.h"
#include "platform/display/input/input.h"
#include "platform/display/pictures.h"
#include "platform/display/runtime_stage.h"
#include "platform/services/clipboard.h"
#include "platform/services/services.h"

namespace platform {
namespace {

// Stands in for the system's clipboard; tests read and set what it holds directly.
struct FakeClipboard final : Clipboard {
    std::string text() const override { return held; }
    void setText(std::string_view text) override { held = text; }

    std::string held;
};

class Editing : public testing::Test {
protected:
    Editing() {
        provide<Clipboard>(clipboard);
        runtimeStage().setFocus(field.get());
    }

    static void press(std::initializer_list<Key> keys, bool shift = false) {
        for (const Key key : keys) {
            input().keyDown(key, shift);
        }
    }

    platform::Run run;
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<InputField> field =
        runtimeStage().add<InputField>(200, 60, "", TextFormat{.size = 20});
};

TEST_F(Editing, KeysWorkOnWholeCharacters) {
    // On an empty field these keys do nothing.
    press({Key::Backspace, Key::Left, Key::Up, Key::End});
    input().typeText("їжак");
    // Backspace takes the third letter and Delete the first, each two bytes in UTF-8. Enter adds
    // nothing to a single line.
    press({Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Enter});
    input().typeText("é");
    EXPECT_EQ(field->text(), "éжк");
    // With shift, End selects the two letters after the caret, and the typed character replaces
    // them.
    press({Key::End}, true);
    input().typeText("!");
    EXPECT_EQ(field->text(), "é!");
}

TEST_F(Editing, CutsAndPastesWithinTheLimit) {
    field->setText("abcd");
    field->maxLength = 6;
    press({Key::Left, Key::Left}, true);
    press({Key::Cut});
    EXPECT_EQ(clipboard->held, "cd");
    // Two characters are left in the field, so four more fit. The line break and the tab are
    // dropped and do not count: 1, 2, 3 and 4 go in.
    clipboard->held = "1\r\n2\t3456";
    press({Key::Paste});
    EXPECT_EQ(field->text(), "ab1234");
}

TEST_F(Editing, AMaskedTextIsNeitherShownNorCopied) {
    field->masked = true;
    field->setText("iiii");
    const double width = field->textWidth();
    // Four characters again, though wider and one of them two bytes long: the width depends on
    // their number alone.
    field->setText("WЖWW");
    EXPECT_EQ(field->textWidth(), width);
    press({Key::SelectAll, Key::Copy, Key::Cut});
    EXPECT_EQ(clipboard->held, "");
    EXPECT_EQ(field->text(), "WЖWW");
}

TEST_F(Editing, ADragSelectsEvenWhatCannotBeEdited) {
    field->editable = false;
    field->setText("WWW code");
    // Measuring the first word and its space in the same format gives the x just before "code".
    input().pointerDown({TextField(200, 60, "WWW ", field->format).textWidth(), 10});
    // Far outside the field, so the selection runs to the end of the text.
    input().pointerMove({400, 300});
    input().pointerUp({400, 300});
    // The button is up, so this move must not change the selection.
    input().pointerMove({0, 10});
    // In a field that cannot be edited, Cut still copies, but none of the three keys changes the
    // text.
    press({Key::Backspace, Key::Cut, Key::Paste});
    EXPECT_EQ(clipboard->held, "code");
    EXPECT_EQ(field->text(), "WWW code");
}

TEST_F(Editing, MovesBetweenLines) {
    field->multiline = true;
    input().typeText("11");
    press({Key::Enter});
    input().typeText("1111");
    // The caret goes to the start of the second line, behind its first digit, then up to the same
    // place in the first line.
    press({Key::Home, Key::Right, Key::Up});
    input().typeText("x");
    press({Key::Down, Key::End, Key::Backspace});
    EXPECT_EQ(field->text(), "1x1\n111");
}

TEST_F(Editing, TheCaretStaysInViewAndBlinksOnlyWithTheFocus) {
    // The caret is drawn last and is the item without a bitmap.
    const auto caretShows = [this] { return listOf(*field).back().bitmap == nullptr; };
    for (const bool multiline : {false, true}) {
        field->multiline = multiline;
        input().typeText(std::string(100, 'W'));
        ASSERT_TRUE(caretShows());
        // The text is far wider than the field, so a caret of full height shows that the view has
        // followed it.
        EXPECT_NEAR(listOf(*field).back().bounds().height, 23, 1e-6);
    }
    scheduler().advanceTo(600);
    EXPECT_FALSE(caretShows());
    scheduler().advanceTo(1200);
    EXPECT_TRUE(caretShows());
    // The caret was just visible, so it is the loss of focus and not the blinking that hides it.
    runtimeStage().setFocus(nullptr);
    EXPECT_FALSE(caretShows());
}

}  // namespace
}  // namespace platform
