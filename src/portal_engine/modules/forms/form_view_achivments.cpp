/*
 * Fills a medals dialog from bus events: a page names its filter, which checks a tab, decides
 * whether a guest gets a sign-in prompt in place of rows, and picks the skin of the rows. A click
 * on a tab goes the other way, as a request for a page under the veil. Both paths share
 * `st_tab_id_`, so choosing the tab already on show sends no query.
 */
#include "portal_engine/modules/forms/form_view_achivments.h"

#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/gui/achivment_item.h"
#include "portal_engine/gui/phrases.h"
#include "portal_engine/gui/scroll_list.h"
#include "portal_engine/modules/skins/skin_item.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr std::string_view kAll = GameGateway::ACHIVMENT_FILTER_ALL;
constexpr std::string_view kMine = GameGateway::ACHIVMENT_FILTER_MY;
constexpr std::string_view kFriends = GameGateway::ACHIVMENT_FILTER_FRIENDS;

/// From right to left.
constexpr std::pair<std::string_view, int> kTabs[] = {
    {kFriends, Phrase::kFriendsMedals}, {kMine, Phrase::kMyMedals}, {kAll, Phrase::kMedals}};

}  // namespace

void FormViewAchivments::ini() {
    createClip("Form11");
    addLabel("txt_title", Phrase::kMedalsTitle);
    prompt_.emplace(sp_form->child<Sprite>("mc_login"), Phrase::kMedals);
    list_ = sp_form->add<ScrollList>(takePlaceholder("mc_list"));
    addTabs();
    PagedForm::ini();
}

void FormViewAchivments::iniEvents() {
    PagedForm::iniEvents();
    raiseOnClick(prompt_->button(), ON_CLICK_LOGIN);
    listen(*tabs_, RadioGroupEvent::ON_SELECT, &FormViewAchivments::onTabChosen);
    listenForPages(EngineEvent::VIEW_ACHIVMENT_LIST_ON_DATA,
                   [this](const Value& page) { showPage(page); });
}

void FormViewAchivments::addTabs() {
    tabs_ = sp_form->add<RadioGroup>(takePlaceholder("mc_menu1"), kMainTabs);
    for (const auto& [filter, phrase] : kTabs) {
        const auto clip = skin_module->element(kMainTabClass);
        clip->name = filter;
        tabs_->addRadioButton(clip, {.value = filter, .phrase = phrase});
    }
}

void FormViewAchivments::showPage(const Value& page) {
    // Stored before the tab is checked, so that a select event raised by `check` would match it in
    // `onTabChosen` and ask for nothing.
    st_tab_id_ = page["filter"].text();
    tabs_->check(st_tab_id_);
    list_->clear();
    const bool needsSignIn =
        (st_tab_id_ == kMine || st_tab_id_ == kFriends) && !EngineGlobal::login();
    prompt_->setVisible(needsSignIn);
    if (!needsSignIn) {
        addRows(page["value"].list());
    }
}

void FormViewAchivments::addRows(const List& medals) {
    for (const Value& entry : medals) {
        const auto medal = entry.as<StructureAchivment>();
        // A medal with a `taken()` of 0 is left out of the player's own tab only; an entry that
        // holds no `StructureAchivment` is skipped under each tab.
        if (!medal || (st_tab_id_ == kMine && medal->taken() == 0)) {
            continue;
        }
        auto skin = st_tab_id_ == kFriends
                        ? skin_module->element("AssetAchivmentItem2", "AchivmentItem2")
                        : skin_module->element("AssetAchivmentItem", "AchivmentItem");
        list_->addItem(PrototypeGUIElement::create<AchivmentItem>(nullptr, std::move(skin), medal));
    }
}

void FormViewAchivments::onTabChosen(const Event& event) {
    if (event.value().text() != st_tab_id_) {
        // Kept before the page arrives, so a repeated choice of the same tab is not asked for
        // twice.
        st_tab_id_ = event.value().text();
        askForPage(EngineEvent::ACHIVMENT_LIST_CHANGE_TAB, st_tab_id_);
    }
}

}  // namespace portal_engine
