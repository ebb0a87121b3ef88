#pragma once

#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

/// Shown while the player signs in on the portal's own pages. All it offers is its close button.
class FormLoginWaitingRequest final : public Form {
public:
    using Form::Form;

    void ini() override;
    /// The title's phrase and the message's.
    void iniData(const platform::List& arguments) override;

private:
    Label title_;
    Label message_;
};

}  // namespace portal_engine
