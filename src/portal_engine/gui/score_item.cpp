#include "portal_engine/gui/score_item.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "portal_engine/gui/remote_picture.h"
#include "portal_engine/modules/skins/skin_item.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr int kMedalPlaces = 3;

/// The code comes from a server, and must not name just any symbol of the skin.
bool isCountryCode(std::string_view code) {
    return code.size() == 2 &&
           std::ranges::all_of(code, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

}  // namespace

ScoreItem::ScoreItem(Sprite* target, std::shared_ptr<Sprite> element,
                     std::shared_ptr<const SkinItem> flags)
    : PrototypeGUIElement(target, std::move(element)), flags_(std::move(flags)) {}

void ScoreItem::iniInfo(Value row, std::string boardId) {
    row_ = std::move(row);
    boardId_ = std::move(boardId);
    updateSkin();
}

void ScoreItem::ini() {
    PrototypeGUIElement::ini();
    iniSkin();
}

void ScoreItem::iniSkin() {
    if (auto field = skin()->getChildByName<TextField>("time")) {
        time_.emplace(std::move(field));
    }
}

void ScoreItem::updateSkin() {
    showPlayer(row_[GameGateway::SC_USER_NICKNAME].toTextOr(),
               row_[GameGateway::SC_USER_AVATAR_40x40].text());
    skin()->child<TextField>("score")->setText(row_[GameGateway::SC_SCORE].toTextOr());
    if (time_) {
        time_->setText(row_[GameGateway::SC_TIME]);
    }
    showPlace(row_[GameGateway::SC_RATING]);
    showFlag(toUpper(row_[GameGateway::SC_COUNTRY].toTextOr()));
}

void ScoreItem::showPlayer(std::string_view nickname, std::string_view avatarAddress) {
    skin()->child<TextField>("user_name")->setText(nickname);
    if (const auto avatar = skin()->getChildByName<Sprite>("avatar")) {
        showRemotePicture(*avatar, avatarAddress);
    }
}

void ScoreItem::showPlace(const Value& rating) {
    if (const auto index = skin()->getChildByName<TextField>("index")) {
        index->setText("# " + rating.toTextOr());
    }
    if (const auto medal = skin()->getChildByName<MovieClip>("medal")) {
        medal->visible = rating.toNumber() >= 1 && rating.toNumber() <= kMedalPlaces;
        medal->gotoAndStop(rating.toInt());
    }
}

void ScoreItem::showFlag(const std::string& country) {
    const auto holder = skin()->getChildByName<Sprite>("flag");
    if (!holder) {
        return;
    }
    holder->removeChildren();
    if (auto flag = isCountryCode(country) ? flags_->getElementByClassName(country) : nullptr) {
        holder->addChild(std::move(flag));
    }
}

}  // namespace portal_engine
