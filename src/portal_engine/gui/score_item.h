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
    /// What a row shows, as read from the portal's row. What the row lacks reads as empty.
    struct Row {
        std::string nickname;
        /// None when the row has no score.
        std::optional<std::string> score;
        std::string rating;
        /// The rating as a number, which names the medal.
        double place = 0;
        /// A text or a table by language, for a label that follows the language.
        platform::Value time;
        std::string avatarAddress;
        std::string country;
    };

    /// A row of the list or the podium; none when one of the fields it shows has no text form,
    /// or it is no record. A row that is none reads as one without fields.
    static std::optional<Row> read(const platform::Value& row);

    ScoreItem(platform::Sprite* target, std::shared_ptr<platform::Sprite> element,
              std::shared_ptr<const SkinItem> flags);

    /// Shows a row that `read` made.
    void iniInfo(Row row, std::string boardId = {});

protected:
    /// Wraps those parts of the skin that follow the language or the pointer.
    virtual void iniSkin();
    /// Fills the skin from `row_`.
    virtual void updateSkin();

    void showPlayer(std::string_view nickname, std::string_view avatarAddress);

    Row row_;
    std::string boardId_;

private:
    void ini() override;
    void showPlace();
    void showFlag(const std::string& country);

    std::shared_ptr<const SkinItem> flags_;
    std::optional<MultilanguageTextField> time_;
};

}  // namespace portal_engine
