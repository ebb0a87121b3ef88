#pragma once

#include <memory>
#include <string>
#include <unordered_map>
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

    /// Takes note of the listed medals. Their toasts, with texts and pictures, are made when each
    /// is first shown: a long list costs nothing before a medal is won.
    void takeAchivments(const std::vector<Medal>& medals);
    /// Shows the medal's toast.
    void takeAchivment(const Medal& medal);

private:
    AchivmentElement& addToast(const Medal& medal);
    AchivmentElement& toastOf(const Medal& medal);
    void closeRanks(const AchivmentElement& leaving);

    /// The toasts made so far, by medal identifier.
    std::unordered_map<std::string, std::shared_ptr<AchivmentElement>> arr_achivment_;
    /// Those on screen, from the bottom up.
    std::vector<AchivmentElement*> arr_active_;
};

}  // namespace portal_engine
