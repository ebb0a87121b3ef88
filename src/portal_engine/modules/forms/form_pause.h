#pragma once

#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

/// The pause dialog: Play resumes the game, and More Games opens the portal without ending the
/// pause.
class FormPause final : public Form {
public:
    static constexpr std::string_view ON_CLICK_PLAY_BUTTON = "on_click_play_button";

    using Form::Form;

    void ini() override;
    void iniEvents() override;

private:
    Button play_;
    Button moreGames_;
};

}  // namespace portal_engine
