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

    /// Asks for the picture of each listed medal, so that a medal won later shows its toast at
    /// once with the picture in it. The toast itself, with its texts, is made when the medal is
    /// first shown: before then a medal costs a holder for its picture and the picture.
    void takeAchivments(const std::vector<Medal>& medals);
    /// Shows the medal's toast.
    void takeAchivment(const Medal& medal);

private:
    AchivmentElement& addToast(const Medal& medal);
    AchivmentElement& toastOf(const Medal& medal);
    void closeRanks(const AchivmentElement& leaving);

    /// The pictures of the listed medals whose toasts are not made yet, by medal identifier.
    std::unordered_map<std::string, std::shared_ptr<platform::Sprite>> pictures_;
    /// The toasts made so far, by medal identifier.
    std::unordered_map<std::string, std::shared_ptr<AchivmentElement>> arr_achivment_;
    /// Those on screen, from the bottom up.
    std::vector<AchivmentElement*> arr_active_;
};

}  // namespace portal_engine
