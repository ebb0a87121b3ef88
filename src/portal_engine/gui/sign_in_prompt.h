#pragma once

#include <memory>

#include "portal_engine/gui/multilanguage_simple_button.h"

namespace portal_engine {

/// A panel that asks a guest to sign in, in place of what only a signed-in player can see. Its
/// container holds "title", "info" and "btn_login".
class SignInPrompt {
public:
    /// It starts hidden.
    SignInPrompt(std::shared_ptr<platform::Sprite> container, int titlePhrase);

    void setVisible(bool visible) { container_->visible = visible; }
    const std::shared_ptr<MultilanguageSimpleButton>& button() const { return button_; }

private:
    std::shared_ptr<platform::Sprite> container_;
    MultilanguageTextField title_;
    MultilanguageTextField info_;
    std::shared_ptr<MultilanguageSimpleButton> button_;
};

}  // namespace portal_engine
