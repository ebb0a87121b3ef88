#pragma once

#include "portal_engine/modules/forms/publishing_form.h"

namespace portal_engine {

/// Previews a level and asks for its name, the field "level_name".
class FormSendLevel final : public PublishingForm {
public:
    using PublishingForm::PublishingForm;

    void ini() override;
    /// The third argument is the level's bitmap, or none. Title and button are labelled when a
    /// fourth and a fifth are given, whatever they are.
    void iniData(const platform::List& arguments) override;
};

}  // namespace portal_engine
