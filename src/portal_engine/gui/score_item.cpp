/*
 * Turns a portal row into checked display data and fills a leader board skin from it. The static
 * read does the checking, iniInfo stores its result, and updateSkin writes every part anew, so one
 * element can show different rows in turn. Parts that a skin may lack are looked up and skipped
 * when absent, while "user_name" and "score" are used without a check.
 */
#include "portal_engine/gui/score_item.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/core/strings.h"
#include "portal_engine/gui/remote_picture.h"
#include "portal_engine/gui/shown_text.h"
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

// A single field without a text form rejects the whole row. The time is tested through shownLabel
// but kept as the raw value, since a table of languages must survive for later language changes. A
// missing score is told apart from a score with a text.
std::optional<ScoreItem::Row> ScoreItem::read(const Value& row) {
    const auto nickname = shownText(row[GameGateway::SC_USER_NICKNAME]);
    const auto score = shownText(row[GameGateway::SC_SCORE]);
    const auto rating = shownText(row[GameGateway::SC_RATING]);
    const Value& time = row[GameGateway::SC_TIME];
    if (!holdsFields(row) || !nickname || !score || !rating || !shownLabel(time)) {
        return std::nullopt;
    }
    // An avatar that is no text is no address, and a country that is none names no flag: neither
    // stops a row from showing.
    return Row{.nickname = *nickname,
               .score = row[GameGateway::SC_SCORE].isNone() ? std::nullopt : score,
               .rating = *rating,
               .place = row[GameGateway::SC_RATING].toNumber(),
               .time = time,
               .avatarAddress = row[GameGateway::SC_USER_AVATAR_40x40].text(),
               .country = toUpper(shownText(row[GameGateway::SC_COUNTRY]).value_or(""))};
}

ScoreItem::ScoreItem(Sprite* target, std::shared_ptr<Sprite> element,
                     std::shared_ptr<const SkinItem> flags)
    : PrototypeGUIElement(target, std::move(element)), flags_(std::move(flags)) {}

void ScoreItem::iniInfo(Row row, std::string boardId) {
    row_ = std::move(row);
    boardId_ = std::move(boardId);
    updateSkin();
}

void ScoreItem::ini() {
    PrototypeGUIElement::ini();
    iniSkin();
}

// Without a "time" field time_ stays empty, which updateSkin tests for.
void ScoreItem::iniSkin() {
    if (auto field = skin()->getChildByName<TextField>("time")) {
        time_.emplace(std::move(field));
    }
}

void ScoreItem::updateSkin() {
    showPlayer(row_.nickname, row_.avatarAddress);
    skin()->child<TextField>("score")->setText(row_.score.value_or(""));
    if (time_) {
        time_->setText(row_.time);
    }
    showPlace();
    showFlag(row_.country);
}

void ScoreItem::showPlayer(std::string_view nickname, std::string_view avatarAddress) {
    skin()->child<TextField>("user_name")->setText(nickname);
    if (const auto avatar = skin()->getChildByName<Sprite>("avatar")) {
        showRemotePicture(*avatar, avatarAddress);
    }
}

// Place 2 shows the medal at frame 2; place 7 hides it, as does 0. The index shows the rating's
// text, not the number.
void ScoreItem::showPlace() {
    if (const auto index = skin()->getChildByName<TextField>("index")) {
        index->setText("# " + row_.rating);
    }
    if (const auto medal = skin()->getChildByName<MovieClip>("medal")) {
        medal->visible = row_.place >= 1 && row_.place <= kMedalPlaces;
        medal->gotoAndStop(toInt32(row_.place));
    }
}

void ScoreItem::showFlag(const std::string& country) {
    const auto holder = skin()->getChildByName<Sprite>("flag");
    if (!holder) {
        return;
    }
    // The old flag goes before the code is tested, so a row without a valid country does not keep
    // the flag of the one before.
    holder->removeChildren();
    // A "us" from the portal arrives here as "US", since read raises the case; "USA" fails on its
    // length and is never looked up.
    if (auto flag = isCountryCode(country) ? flags_->getElementByClassName(country) : nullptr) {
        holder->addChild(std::move(flag));
    }
}

}  // namespace portal_engine
