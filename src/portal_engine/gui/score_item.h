#pragma once

#include <memory>
#include <optional>

#include "portal_engine/gui/multilanguage_text_field.h"
#include "portal_engine/gui/prototype_gui_element.h"

namespace portal_engine {

class SkinItem;

/// A row of a leader board, on the podium or in the list. Its skin has "user_name" and "score", and
/// any of "index", "medal", "avatar", "time" and "flag".
class ScoreItem final : public PrototypeGUIElement {
public:
    ScoreItem(std::shared_ptr<platform::Sprite> element, std::shared_ptr<const SkinItem> flags);

    /// Shows a row as the portal sent it; whatever it lacks shows as nothing.
    void iniInfo(const platform::Value& row);

private:
    void showPlace(const platform::Value& rating);
    void showFlag(const std::string& country);

    std::shared_ptr<const SkinItem> flags_;
    std::optional<MultilanguageTextField> time_;
};

}  // namespace portal_engine
