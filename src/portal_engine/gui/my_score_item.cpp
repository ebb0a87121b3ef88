#include "portal_engine/gui/my_score_item.h"

#include "platform/display/input/pointer_event.h"
#include "platform/net/address.h"
#include "portal_api/tavrolin_api_links.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/engine_links.h"
#include "portal_engine/gui/phrases.h"
#include "portal_engine/gui/remote_picture.h"
#include "portal_engine/modules/structure/structure_profile.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

using portal_api::TavrolinApiLinks;

MyScoreItem::MyScoreItem(std::shared_ptr<Sprite> element)
    : PrototypeGUIElement(std::move(element)),
      shareCaption_(skin()->child<TextField>("share"), Phrase::kShare) {
    addShareButton("btn_twitter", TavrolinApiLinks::SHARE_TWITTER);
    addShareButton("btn_facebook", TavrolinApiLinks::SHARE_FACEBOOK);
    addShareButton("btn_myspace", TavrolinApiLinks::SHARE_MYSPACE);
}

void MyScoreItem::iniInfo(const Value& row, std::string boardId) {
    boardId_ = std::move(boardId);
    const StructureProfile& player = EngineGlobal::user_profile();
    skin()->child<TextField>("user_name")->setText(player.nickname());
    showRemotePicture(*skin()->child<Sprite>("avatar"), player.avatar_40x40());

    const Value& score = row[GameGateway::SC_SCORE];
    const bool placed = !score.isNone();
    skin()->child<TextField>("score")->setText(score.toTextOr("..."));
    skin()->child<TextField>("index")->setText(
        placed ? "# " + row[GameGateway::SC_RATING].toTextOr() : "#...");
    shareCaption_.setVisible(placed);
    for (auto& button : shareButtons_) {
        button.setVisible(placed);
    }
}

void MyScoreItem::clearEvents() {
    for (auto& button : shareButtons_) {
        button.clip().removeEventListeners(this);
    }
    PrototypeGUIElement::clearEvents();
}

void MyScoreItem::addShareButton(std::string_view childName, std::string_view link) {
    auto& button = shareButtons_.emplace_back(skin()->child<MovieClip>(childName));
    button.addEventListener(PointerEvent::CLICK, this, [this, link] {
        EngineGlobal::navigateTo(EngineLinks::getURL(link) +
                                 "&leader_board=" + percentEncode(boardId_));
    });
}

}  // namespace portal_engine
