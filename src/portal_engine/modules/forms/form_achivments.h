#pragma once

#include <memory>
#include <vector>

#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

class AchivmentElement;
class StructureAchivment;

/// The layer of the medals' toasts. They stack upward from its origin and close ranks as they go,
/// over the game or any dialog, and take no input. Its module drives it by direct calls.
class FormAchivments final : public Form {
public:
    using Medal = std::shared_ptr<StructureAchivment>;

    using Form::Form;

    void ini() override;

    /// Prepares a hidden toast for each medal, so that its picture is in before it is won.
    void takeAchivments(const std::vector<Medal>& medals);
    /// Shows the medal's toast.
    void takeAchivment(const Medal& medal);

private:
    AchivmentElement& addToast(const Medal& medal);
    AchivmentElement& toastOf(const Medal& medal);
    void closeRanks(const AchivmentElement& leaving);

    std::vector<std::shared_ptr<AchivmentElement>> arr_achivment_;
    /// Those on screen, from the bottom up.
    std::vector<AchivmentElement*> arr_active_;
};

}  // namespace portal_engine
