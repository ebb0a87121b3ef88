#pragma once

#include <list>
#include <memory>
#include <string>

#include "portal_engine/gui/multilanguage_simple_button.h"
#include "portal_engine/gui/prototype_gui_element.h"

namespace portal_engine {

/// The signed-in player's own row of a leader board, with links for sharing the place.
class MyScoreItem final : public PrototypeGUIElement {
public:
    explicit MyScoreItem(std::shared_ptr<platform::Sprite> element);

    /// Name and avatar are the signed-in player's, whatever the row says; it may be none.
    void iniInfo(const platform::Value& row, std::string boardId);

private:
    void clearEvents() override;
    void addShareButton(std::string_view childName, std::string_view link);

    MultilanguageTextField shareCaption_;
    std::list<MultilanguageSimpleButton> shareButtons_;
    std::string boardId_;
};

}  // namespace portal_engine
