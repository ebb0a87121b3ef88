#include "portal_engine/gui/my_score_item.h"

#include "platform/codec/address.h"
#include "platform/display/input/pointer_event.h"
#include "portal_api/tavrolin_api_links.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/engine_links.h"
#include "portal_engine/gui/phrases.h"
#include "portal_engine/gui/shown_text.h"
#include "portal_engine/modules/structure/structure_profile.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

using portal_api::TavrolinApiLinks;

constexpr std::pair<std::string_view, std::string_view> kShareLinks[] = {
    {"btn_twitter", TavrolinApiLinks::SHARE_TWITTER},
    {"btn_facebook", TavrolinApiLinks::SHARE_FACEBOOK},
    {"btn_myspace", TavrolinApiLinks::SHARE_MYSPACE}};

}  // namespace

std::optional<ScoreItem::Row> MyScoreItem::read(const Value& row) {
    const Value& score = row[GameGateway::SC_SCORE];
    if (!holdsFields(row) || !shownText(score)) {
        return std::nullopt;
    }
    // A row without a score shows no place, so its rating is not read.
    if (score.isNone()) {
        return Row{};
    }
    const auto rating = shownText(row[GameGateway::SC_RATING]);
    if (!rating) {
        return std::nullopt;
    }
    return Row{.score = score.toTextOr(), .rating = *rating};
}

void MyScoreItem::iniSkin() {
    shareCaption_.emplace(skin()->child<TextField>("share"), Phrase::kShare);
    for (const auto& [childName, link] : kShareLinks) {
        shareButtons_.emplace_back(skin()->child<MovieClip>(childName));
    }
    ScoreItem::iniSkin();
}

void MyScoreItem::iniEvents() {
    ScoreItem::iniEvents();
    for (const auto& [childName, link] : kShareLinks) {
        skin()->child(childName)->addEventListener(
            PointerEvent::CLICK, this, [this, target = link] {
                EngineGlobal::navigateTo(EngineLinks::getURL(target) +
                                         "&leader_board=" + percentEncode(boardId_));
            });
    }
}

void MyScoreItem::clearEvents() {
    for (auto& button : shareButtons_) {
        button.clip().removeEventListeners(this);
    }
    ScoreItem::clearEvents();
}

void MyScoreItem::updateSkin() {
    const StructureProfile& player = EngineGlobal::user_profile();
    showPlayer(player.nickname(), player.avatar_40x40());

    const bool placed = row_.score.has_value();
    skin()->child<TextField>("score")->setText(row_.score.value_or("..."));
    skin()->child<TextField>("index")->setText(placed ? "# " + row_.rating : "#...");
    shareCaption_->setVisible(placed);
    for (auto& button : shareButtons_) {
        button.setVisible(placed);
    }
}

}  // namespace portal_engine
