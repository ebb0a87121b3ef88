#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "portal_engine/gui/score_item.h"
#include "portal_engine/gui/sign_in_prompt.h"
#include "portal_engine/modules/forms/paged_form.h"

namespace portal_engine {

class MyScoreItem;
class ScrollList;

/// A leader board: tabs for the game's boards and for the filters, three rows on a podium, the rest
/// in a list, and the player's own row. Its module offers it each page, which it reads once, as it
/// shows it; whatever a page lacks reads as empty. The dialog reads no more of a page than it
/// shows: a guest's own row, the rows of a guest's friends and the boards of a later page are not
/// read at all.
class FormViewScore final : public PagedForm {
public:
    /// A script may listen for these, but in vain: the dialog opens the full list itself, and the
    /// choice of a tab goes over the bus.
    static constexpr std::string_view ON_CLICK_VIEW_FULL_SCORE = "on_click_view_full_score";
    static constexpr std::string_view ON_CLICK_CHANGE_LEADER_BOARD = "on_click_change_leader_board";
    static constexpr std::string_view ON_CLICK_CHANGE_LEADER_BOARD_SORT =
        "on_click_change_leader_board_sort";

    /// A query asks for 50 rows, and a game has a few boards: a page far past either is cut there,
    /// with one line, so that no server can have the dialog build rows or tabs without end.
    static constexpr std::size_t kMostRows = 500;
    static constexpr std::size_t kMostBoards = 10;

    /// The identifier of the board whose rows a page holds, if the page's list of boards marks one
    /// whose identifier has a text form.
    static std::optional<std::string> currentBoard(const platform::List& boards);

    /// Shows the page, and lifts the veil of the query, if the dialog can show it now: false when
    /// one of the fields that it would show has no text form, and the dialog is left as it was.
    bool offer(const platform::Value& page);

    /// The skins are the dialogs' and the flags'.
    FormViewScore(std::shared_ptr<platform::Sprite> root, const Skins& skins);

    void ini() override;
    void iniEvents() override;

private:
    struct ShownPage;

    void addFilterTabs();
    void addRowPlaces();
    std::shared_ptr<platform::Sprite> elementAt(std::string_view placeholder,
                                                std::string_view className) const;

    /// What the dialog shows of a page now; none when one of the fields it shows has no text form.
    std::optional<ShownPage> read(const platform::Value& page) const;
    bool readTabs(const platform::List& boards, ShownPage& shown) const;
    static bool readRows(const platform::Value& rows, ShownPage& shown);

    void show(const ShownPage& page);
    void showRows(const std::vector<ScoreItem::Row>& rows);
    void placePodium(std::size_t rowCount);

    void onBoardChosen(const platform::Event& event);
    void onFilterChosen(const platform::Event& event);
    void openFullList() const;

    std::shared_ptr<SkinItem> flags_;
    Label title_;
    Button fullList_;
    std::shared_ptr<RadioGroup> boardTabs_;
    std::shared_ptr<RadioGroup> filterTabs_;
    std::shared_ptr<ScrollList> list_;
    std::vector<std::shared_ptr<ScoreItem>> podium_;
    std::shared_ptr<MyScoreItem> ownRow_;
    std::optional<SignInPrompt> ownRowPrompt_;
    std::optional<SignInPrompt> friendsPrompt_;
    std::string boardId_;
    std::string filter_;
};

}  // namespace portal_engine
