#include "portal_engine/modules/forms/form_view_score.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "portal_api/tavrolin_api_constants.h"
#include "portal_api/tavrolin_api_links.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/engine_links.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/gui/my_score_item.h"
#include "portal_engine/gui/phrases.h"
#include "portal_engine/gui/score_item.h"
#include "portal_engine/gui/scroll_list.h"
#include "portal_engine/modules/skins/skin_item.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

using portal_api::TavrolinApiLinks;
using portal_api::TavrolinApiParams;

namespace {

constexpr RadioGroup::Layout kFilterTabs{.textMargin = 5};
constexpr double kPodiumGap = 8;

}  // namespace

FormViewScore::FormViewScore(std::shared_ptr<Sprite> root, const Skins& skins)
    : PagedForm(std::move(root), skins), flags_(skins.back()) {}

std::optional<std::string> FormViewScore::currentBoard(const List& boards) {
    for (const Value& board : boards) {
        if (board[GameGateway::LB_DEFAULT].toNumber() == 1) {
            return board[GameGateway::LB_ID].toTextOr();
        }
    }
    return std::nullopt;
}

void FormViewScore::ini() {
    createClip("Form8");
    title_ = addLabel("txt_title");
    fullList_ = addButton("btn_view_full_score", Phrase::kFullScoreList);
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
    listenForPages(EngineEvent::SCORE_LIST_ON_DATA);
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
    for (const auto* placeholder : {"mc_si_1", "mc_si_2", "mc_si_3"}) {
        podium_.push_back(PrototypeGUIElement::create<ScoreItem>(
            sp_form.get(), elementAt(placeholder, "ScoreItem1"), flags_));
    }
    ownRow_ = PrototypeGUIElement::create<MyScoreItem>(sp_form.get(),
                                                       elementAt("mc_si_my", "ScoreItem3"), flags_);
}

std::shared_ptr<Sprite> FormViewScore::elementAt(std::string_view placeholder,
                                                 std::string_view className) const {
    const Rect place = takePlaceholder(placeholder);
    auto element = skin_module->element(className);
    element->setPosition({place.x, place.y});
    return element;
}

void FormViewScore::showPage(const Value& page) {
    const Value& board = page[GameGateway::LEADER_BOARD];
    title_->setText(page[GameGateway::GAME_NAME]);
    showBoards(board[GameGateway::STRUCTURE].list());
    filter_ = EngineGlobal::getScoreFilter(board[GameGateway::LEADER_BOARD_SORT].text());
    filterTabs_->check(filter_);

    const bool guest = !EngineGlobal::login();
    const bool rowsNeedSignIn = guest && filter_ == TavrolinApiParams::SCORE_FILTER_MY_FRIENDS;
    showRows(rowsNeedSignIn ? List() : board[GameGateway::SCORE].list());
    friendsPrompt_->setVisible(rowsNeedSignIn);
    fullList_->setVisible(!rowsNeedSignIn);

    ownRowPrompt_->setVisible(guest);
    ownRow_->skin()->visible = !guest;
    ownRow_->iniInfo(board[GameGateway::MY_SCORE], boardId_);
}

void FormViewScore::showBoards(const List& boards) {
    boardId_ = currentBoard(boards).value_or(boardId_);
    // The tabs are those of the first page that names any.
    if (boardTabs_->numChildren() == 0) {
        for (const Value& board : boards) {
            const Value& id = board[GameGateway::LB_ID];
            const auto clip = skin_module->element(kMainTabClass);
            clip->name = "board_" + id.toTextOr();
            boardTabs_->addRadioButton(clip, {.value = id, .text = board[GameGateway::LB_NAME]});
        }
    }
    boardTabs_->check(boardId_);
}

void FormViewScore::showRows(const List& rows) {
    list_->clear();
    for (std::size_t index = 0; index < rows.size(); ++index) {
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
    const std::string link = std::string(TavrolinApiLinks::TO_GAME_SCORE) + "-" + boardId_;
    EngineGlobal::navigateTo(EngineLinks::getURL(link));
}

}  // namespace portal_engine
