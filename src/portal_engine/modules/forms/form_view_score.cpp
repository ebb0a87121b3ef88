/*
 * Shows leader board pages in two steps: `read` checks a page and gathers what will be seen into a
 * `ShownPage`, and only then does `show` touch the screen. The first rows go to fixed podium
 * places and the rest to a scroll list. Choosing a tab stores the choice in `boardId_` or
 * `filter_` and asks for a page over the bus; the next page shown overwrites both with what it
 * names. `ini` must come before the other steps, as it makes the widgets they use.
 */
#include "portal_engine/modules/forms/form_view_score.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "portal_api/tavrolin_api_constants.h"
#include "portal_api/tavrolin_api_links.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/engine_links.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/gui/my_score_item.h"
#include "portal_engine/gui/phrases.h"
#include "portal_engine/gui/scroll_list.h"
#include "portal_engine/gui/shown_text.h"
#include "portal_engine/modules/skins/skin_item.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

using portal_api::TavrolinApiLinks;
using portal_api::TavrolinApiParams;

namespace {

constexpr RadioGroup::Layout kFilterTabs{.textMargin = 5};
constexpr double kPodiumGap = 8;

/// The first board that a page marks as the one whose rows it holds.
const Value* markedBoard(const List& boards) {
    const auto marked = std::ranges::find_if(
        boards, [](const Value& board) { return board[GameGateway::LB_DEFAULT].toNumber() == 1; });
    // The pointer leads into `boards`, so it is good only as long as that list is.
    return marked == boards.end() ? nullptr : &*marked;
}

}  // namespace

// Carries a page from `read` to `show`. As it is complete before anything is drawn, a page refused
// halfway changes nothing on screen.
struct FormViewScore::ShownPage {
    struct Tab {
        std::string clipName;
        RadioButton::Description description;
    };

    Value title;
    // None when the page marks no board; `show` then keeps the board it had.
    std::optional<std::string> board;
    std::string filter;
    /// The tabs of the boards, at the first page only.
    std::vector<Tab> tabs;
    bool guest = false;
    /// A guest sees none of the rows of friends.
    bool rowsNeedSignIn = false;
    std::vector<ScoreItem::Row> rows;
    /// None for a guest.
    std::optional<ScoreItem::Row> ownRow;
    /// What the page held past the bounds, and was not read: one line each.
    std::vector<std::string> cuts;
};

// The flags are taken from the last of the skins, so `skins` must not be empty.
FormViewScore::FormViewScore(std::shared_ptr<Sprite> root, const Skins& skins)
    : PagedForm(std::move(root), skins), flags_(skins.back()) {}

std::optional<std::string> FormViewScore::currentBoard(const List& boards) {
    const Value* marked = markedBoard(boards);
    return marked ? shownText((*marked)[GameGateway::LB_ID]) : std::nullopt;
}

bool FormViewScore::offer(const Value& page) {
    // The veil is lifted only after the page has been read in full, so a refused page leaves it as
    // it is.
    const auto shown = read(page);
    if (shown) {
        enabled(true);
        show(*shown);
    }
    return shown.has_value();
}

void FormViewScore::ini() {
    createClip("Form8");
    title_ = addLabel("txt_title");
    fullList_ = addButton("btn_view_full_score", Phrase::kFullScoreList);
    // Each prompt stands in for what a guest cannot see: this one for the player's own row, the
    // next for the rows of friends.
    ownRowPrompt_.emplace(sp_form->child<Sprite>("mc_login"), Phrase::kMyScore);
    friendsPrompt_.emplace(sp_form->child<Sprite>("mc_login2"), Phrase::kFriendsScores);
    boardTabs_ = sp_form->add<RadioGroup>(takePlaceholder("mc_menu1"), kMainTabs);
    addFilterTabs();
    addRowPlaces();
    PagedForm::ini();
}

void FormViewScore::iniEvents() {
    PagedForm::iniEvents();
    onClick(fullList_, [this] { openFullList(); });
    raiseOnClick(ownRowPrompt_->button(), ON_CLICK_LOGIN);
    raiseOnClick(friendsPrompt_->button(), ON_CLICK_LOGIN);
    listen(*boardTabs_, RadioGroupEvent::ON_SELECT, &FormViewScore::onBoardChosen);
    listen(*filterTabs_, RadioGroupEvent::ON_SELECT, &FormViewScore::onFilterChosen);
}

void FormViewScore::addFilterTabs() {
    filterTabs_ = sp_form->add<RadioGroup>(takePlaceholder("mc_menu2"), kFilterTabs);
    for (const auto filter : TavrolinApiParams::SCORE_FILTERS) {
        const auto clip = skin_module->element("RadioButtonSort");
        clip->name = filter;
        filterTabs_->addRadioButton(
            clip, {.value = filter, .phrase = toInt32(EngineDictionary::getIdByName(filter))});
    }
}

void FormViewScore::addRowPlaces() {
    list_ = sp_form->add<ScrollList>(takePlaceholder("mc_list"));
    // The order matters: the first placeholder takes the first row of a page, and so on.
    for (const auto* placeholder : {"mc_si_1", "mc_si_2", "mc_si_3"}) {
        podium_.push_back(PrototypeGUIElement::create<ScoreItem>(
            sp_form.get(), elementAt(placeholder, "ScoreItem1"), flags_));
    }
    ownRow_ = PrototypeGUIElement::create<MyScoreItem>(sp_form.get(),
                                                       elementAt("mc_si_my", "ScoreItem3"), flags_);
}

std::shared_ptr<Sprite> FormViewScore::elementAt(std::string_view placeholder,
                                                 std::string_view className) const {
    // Only the corner of the placeholder is used; the element keeps its own size.
    const Rect place = takePlaceholder(placeholder);
    auto element = skin_module->element(className);
    element->setPosition({place.x, place.y});
    return element;
}

std::optional<FormViewScore::ShownPage> FormViewScore::read(const Value& page) const {
    const Value& board = page[GameGateway::LEADER_BOARD];
    const Value& boards = board[GameGateway::STRUCTURE];
    const Value& title = page[GameGateway::GAME_NAME];
    // A success whose value has no page in it is refused like any other code.
    if (!page.isRecord() || !board.isRecord() || !holdsElements(boards) || !shownLabel(title)) {
        return std::nullopt;
    }
    ShownPage shown{
        .title = title,
        .board = currentBoard(boards.list()),
        .filter = EngineGlobal::getScoreFilter(board[GameGateway::LEADER_BOARD_SORT].text()),
        .guest = !EngineGlobal::login()};
    // The board on show goes into the next query and into the links.
    if (markedBoard(boards.list()) && !shown.board) {
        // `currentBoard` answers none both for no marked board and for a marked one without a text
        // form. Only the second is refused here, which is why `markedBoard` is asked again.
        return std::nullopt;
    }
    shown.rowsNeedSignIn =
        shown.guest && shown.filter == TavrolinApiParams::SCORE_FILTER_MY_FRIENDS;
    // Rows that a guest may not see are not read, so a fault in them cannot refuse the page.
    if (!readTabs(boards.list(), shown) ||
        (!shown.rowsNeedSignIn && !readRows(board[GameGateway::SCORE], shown))) {
        return std::nullopt;
    }
    if (!shown.guest) {
        shown.ownRow = MyScoreItem::read(board[GameGateway::MY_SCORE]);
        if (!shown.ownRow) {
            return std::nullopt;
        }
    }
    return shown;
}

bool FormViewScore::readTabs(const List& boards, ShownPage& shown) const {
    // Once the group has tabs, the boards of later pages are not read for tabs, and `shown.tabs`
    // stays empty.
    if (boardTabs_->numChildren() != 0) {
        return true;
    }
    if (boards.size() > kMostBoards) {
        shown.cuts.push_back(fmt::format("the leader board has tabs for the first {} of {} boards",
                                         kMostBoards, boards.size()));
    }
    // With 12 boards and a bound of 10, the last two are not even checked, so a bad name among
    // them does not matter.
    for (const Value& board : std::span(boards).first(std::min(boards.size(), kMostBoards))) {
        const Value& id = board[GameGateway::LB_ID];
        const Value& name = board[GameGateway::LB_NAME];
        const auto idText = shownText(id);
        if (!board.isRecord() || !idText || !shownLabel(name)) {
            return false;
        }
        // The tab keeps the identifier as the page gave it, and only the clip's name uses its
        // text: 7 becomes "board_7".
        shown.tabs.push_back(
            {.clipName = "board_" + *idText, .description = {.value = id, .text = name}});
    }
    return true;
}

bool FormViewScore::readRows(const Value& rows, ShownPage& shown) {
    if (!holdsElements(rows)) {
        return false;
    }
    if (rows.list().size() > kMostRows) {
        shown.cuts.push_back(fmt::format("the leader board shows the first {} of {} rows",
                                         kMostRows, rows.list().size()));
    }
    // Of 620 rows the first 500 are read. One unreadable row among them refuses the page, and the
    // rows gathered so far are dropped with it.
    for (const Value& row : std::span(rows.list()).first(std::min(rows.list().size(), kMostRows))) {
        auto read = ScoreItem::read(row);
        if (!read) {
            return false;
        }
        shown.rows.push_back(std::move(*read));
    }
    return true;
}

void FormViewScore::show(const ShownPage& page) {
    for (const auto& cut : page.cuts) {
        report(cut);
    }
    title_->setText(page.title);
    // Set before the tabs are checked and before the own row is filled, as both take the board
    // from here.
    boardId_ = page.board.value_or(boardId_);
    // The tabs are those of the first page that names any.
    for (const auto& [clipName, description] : page.tabs) {
        const auto clip = skin_module->element(kMainTabClass);
        clip->name = clipName;
        boardTabs_->addRadioButton(clip, description);
    }
    boardTabs_->check(boardId_);
    filter_ = page.filter;
    filterTabs_->check(filter_);

    showRows(page.rows);
    friendsPrompt_->setVisible(page.rowsNeedSignIn);
    fullList_->setVisible(!page.rowsNeedSignIn);

    ownRowPrompt_->setVisible(page.guest);
    ownRow_->skin()->visible = !page.guest;
    if (page.ownRow) {
        ownRow_->iniInfo(*page.ownRow, boardId_);
    }
}

void FormViewScore::showRows(const std::vector<ScoreItem::Row>& rows) {
    list_->clear();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Rows 0 to 2 fill the podium and row 3 is the first in the list. Podium places are reused
        // and overwritten, while list items are made anew for each page.
        if (index < podium_.size()) {
            podium_[index]->iniInfo(rows[index]);
        } else {
            auto item = PrototypeGUIElement::create<ScoreItem>(
                nullptr, skin_module->element("ScoreItem2"), flags_);
            item->iniInfo(rows[index]);
            list_->addItem(std::move(item));
        }
    }
    placePodium(std::min(rows.size(), podium_.size()));
}

// Centres the places in use and hides the others. With places 100 wide the pitch is 108; three
// rows are 3 * 108 - 8 = 316 long, so in a form 600 wide they start at 142, 250 and 358. Two rows
// are 208 long and start at 196. With no rows the length is negative, which does no harm as each
// place is hidden.
void FormViewScore::placePodium(std::size_t rowCount) {
    const double pitch = podium_.front()->width() + kPodiumGap;
    const double length = static_cast<double>(rowCount) * pitch - kPodiumGap;
    double x = roundHalfUp((n_form_width - length) / 2);
    for (std::size_t index = 0; index < podium_.size(); ++index) {
        podium_[index]->skin()->visible = index < rowCount;
        podium_[index]->skin()->x = x;
        x += pitch;
    }
}

void FormViewScore::onBoardChosen(const Event& event) {
    // The tab's value is the identifier as the page gave it, perhaps not a text, while `boardId_`
    // is text; hence `sameValue` and not a plain comparison.
    if (!RadioButton::sameValue(event.value(), boardId_)) {
        boardId_ = event.value().toTextOr();
        askForPage(EngineEvent::SCORE_LIST_CHANGE_LEADER_BOARD, boardId_);
    }
}

void FormViewScore::onFilterChosen(const Event& event) {
    if (event.value().text() != filter_) {
        filter_ = event.value().text();
        askForPage(EngineEvent::SCORE_LIST_CHANGE_FILTER, filter_);
    }
}

void FormViewScore::openFullList() const {
    // The link follows `boardId_`, so it changes as soon as a tab is chosen, before that board's
    // page has come.
    const std::string link = std::string(TavrolinApiLinks::TO_GAME_SCORE) + "-" + boardId_;
    EngineGlobal::navigateTo(EngineLinks::getURL(link));
}

}  // namespace portal_engine
