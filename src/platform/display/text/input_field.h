#pragma once

#include "platform/display/text/text_field.h"

namespace platform {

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
    /// In characters; limits typing and pasting only.
    int maxLength = 1000;

    void selectAll();
    void setTabIndex(int index) { tabIndex_ = index; }

    int tabIndex() const override { return tabIndex_; }
    bool takesFocus() const override { return selectable; }

private:
    int tabIndex_ = 0;
};

}  // namespace platform
