#pragma once

#include "portal_engine/modules/forms/publishing_form.h"

namespace portal_engine {

/// Previews a picture for the gallery, or an avatar.
class FormSendGallery final : public PublishingForm {
public:
    using PublishingForm::PublishingForm;

    void ini() override;
    /// The bitmap, the title's phrase and the button's. A missing phrase leaves its label as it is.
    void iniData(const platform::List& arguments) override;
};

}  // namespace portal_engine
