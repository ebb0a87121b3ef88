#pragma once

#include <memory>
#include <optional>

#include "portal_engine/gui/profile_info.h"
#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

class Thumbnail;

/// The base of the dialogs that preview a picture before it is published: a title, the thumbnail,
/// the player's badge and Send.
class PublishingForm : public Form {
public:
    /// Carries the dialog's fields.
    static constexpr std::string_view ON_CLICK_SEND_BUTTON = "on_click_send_button";

    using Form::Form;

    void iniEvents() override;

protected:
    /// Makes the clip, whose thumbnail has a box of that size, and wraps the common children.
    void createPreviewClip(std::string_view className, double boxWidth, double boxHeight);
    /// Shows the thumbnail of a bitmap, or none, and brings the badge up to date.
    void preview(const platform::Value& picture);

    Label title_;
    Button send_;

private:
    std::shared_ptr<Thumbnail> thumbnail_;
    std::optional<ProfileInfo> badge_;
};

}  // namespace portal_engine
