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

ScoreItem::ScoreItem(std::shared_ptr<Sprite> element, std::shared_ptr<const SkinItem> flags)
    : PrototypeGUIElement(std::move(element)), flags_(std::move(flags)) {
    if (auto field = skin()->getChildByName<TextField>("time")) {
        time_.emplace(std::move(field));
    }
}

void ScoreItem::iniInfo(const Value& row) {
    skin()->child<TextField>("user_name")->setText(row[GameGateway::SC_USER_NICKNAME].toTextOr());
    skin()->child<TextField>("score")->setText(row[GameGateway::SC_SCORE].toTextOr());
    if (time_) {
        time_->setText(row[GameGateway::SC_TIME]);
    }
    if (const auto avatar = skin()->getChildByName<Sprite>("avatar")) {
        showRemotePicture(*avatar, row[GameGateway::SC_USER_AVATAR_40x40].text());
    }
    showPlace(row[GameGateway::SC_RATING]);
    showFlag(toUpper(row[GameGateway::SC_COUNTRY].text()));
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
