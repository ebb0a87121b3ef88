#pragma once

#include <algorithm>

#include "platform/display/input/key_event.h"
#include "platform/display/input/pointer_event.h"
#include "platform/display/text/text_field.h"

namespace platform {

class OutlineText;

/// A text field of the runtime's stage that the player edits, with caret, selection and clipboard.
/// While it has the focus it raises the `KeyEvent`s that it is given, the Enter key included.
class InputField final : public TextField {
public:
    InputField(double width, double height, std::string_view text = {}, TextFormat initial = {});

    /// Shows a dot for each character, and gives none to the clipboard.
    bool masked = false;
    bool editable = true;
    bool selectable = true;
    bool multiline = false;
    /// Off where the owner of a multiline field gives that key another meaning.
    bool enterBreaksLine = true;
    /// In characters; limits typing and pasting only.
    int maxLength = 1000;

    /// Puts the caret at the end.
    void setText(std::string_view text) override;
    void selectAll();
    void setTabIndex(int index) { tabIndex_ = index; }

    int tabIndex() const override { return tabIndex_; }
    bool takesFocus() const override { return selectable; }

protected:
    void draw(DrawList& list, const DrawState& state) const override;
    TextRequest request() const override;
    Rect textArea() const override;

private:
    void onPress(const PointerEvent& event);
    void onDrag(const PointerEvent& event);
    void onRelease();
    void onKey(const KeyEvent& event);
    void onTextInput(const Event& event);

    /// Where a key that moves the caret takes it.
    int destinationOf(Key key, bool shift) const;
    void moveCaret(int index, bool extendSelection);
    void erase(int direction);
    void insert(std::string_view typed);
    void replaceSelection(std::u32string_view characters);
    bool copySelection() const;
    void restartBlink();

    void drawSelection(DrawList& list, const DrawState& state) const;
    void drawCaret(DrawList& list, const DrawState& state) const;
    /// `area` lies in the space of the lines.
    void fill(DrawList& list, DrawState state, const Rect& area, Color color) const;

    const OutlineText& lines() const;
    int indexAt(Point global) const;
    bool focused() const;
    int length() const;
    int selectionStart() const { return std::min(anchor_, caret_); }
    int selectionEnd() const { return std::max(anchor_, caret_); }

    /// Places between characters. The selection lies between the two.
    int caret_ = 0;
    int anchor_ = 0;
    double blinkStartMs_ = 0;
    Weak<EventDispatcher> dragStage_;
    mutable Point scroll_;
    int tabIndex_ = 0;
};

}  // namespace platform
