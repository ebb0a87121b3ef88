#pragma once

#include <memory>
#include <optional>

#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

/// Plays the portal's intro clip once, at the clip's own frame rate; a click anywhere meanwhile
/// opens the portal. When the skin has no clip, the dialog never becomes `active`.
class FormIntro final : public Form {
public:
    /// The clip has reached its last frame.
    static constexpr std::string_view ON_COMPLETE = "on_complete";

    using Form::Form;

    void ini() override;
    void activateForm(std::string_view type = {}) override;
    void deactivateForm(std::string_view type = {}, platform::Callback<> hidden = {}) override;

private:
    void handlerStageResize() override;
    void checkLastFrame();
    void openLink();
    void stop();

    std::shared_ptr<platform::MovieClip> clip_;
    /// The stage's, while the intro has put its own in its place.
    std::optional<double> n_frame_rate_;
};

}  // namespace portal_engine
