#pragma once

#include <memory>
#include <optional>

#include "portal_engine/gui/multilanguage_text_field.h"
#include "portal_engine/gui/prototype_gui_element.h"

namespace portal_engine {

class SkinItem;

/// A row of a leader board, on the podium or in the list. Its skin has "user_name" and "score", and
/// any of "index", "medal", "avatar", "time" and "flag".
class ScoreItem : public PrototypeGUIElement {
public:
    ScoreItem(platform::Sprite* target, std::shared_ptr<platform::Sprite> element,
              std::shared_ptr<const SkinItem> flags);

    /// Shows a row as the portal sent it; whatever it lacks shows as nothing.
    void iniInfo(platform::Value row, std::string boardId = {});

protected:
    /// Wraps those parts of the skin that follow the language or the pointer.
    virtual void iniSkin();
    /// Fills the skin from `row_`.
    virtual void updateSkin();

    void showPlayer(std::string_view nickname, std::string_view avatarAddress);

    platform::Value row_;
    std::string boardId_;

private:
    void ini() override;
    void showPlace(const platform::Value& rating);
    void showFlag(const std::string& country);

    std::shared_ptr<const SkinItem> flags_;
    std::optional<MultilanguageTextField> time_;
};

}  // namespace portal_engine
