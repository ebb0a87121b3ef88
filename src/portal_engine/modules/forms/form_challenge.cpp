/*
 * Plays the meeting of two cards as a chain of tweens. `ini` moves the cards apart from their
 * places in the skin, and `iniData` fills them in and slides them home. When a winner is named,
 * the end of that slide starts `crown`, which finds the winning card by the nickname that
 * `showPlayers` stored in its side. The names must therefore be in place before the tweens start.
 */
#include "portal_engine/modules/forms/form_challenge.h"

#include <algorithm>
#include <numbers>

#include "platform/tween/tweener.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/gui/phrases.h"
#include "portal_engine/gui/remote_picture.h"
#include "portal_engine/modules/module_get_challenge.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kSlideDistance = 100;
constexpr double kMeetSeconds = 1;
constexpr double kClashSeconds = 0.5;
constexpr double kMiddleX = 115;
constexpr double kWinnerSeconds = 0.5;
constexpr double kLoserSeconds = 1;
constexpr double kLoserScale = 0.1;

}  // namespace

void FormChallenge::ini() {
    createClip("Form12");
    play_ = addButton("btn_play", Phrase::kPlay);
    addLabel("txt_title", Phrase::kChallenge);
    sides_ = {takeSide("p1", -kSlideDistance), takeSide("p2", kSlideDistance)};
    Form::ini();
}

void FormChallenge::iniData(const List& arguments) {
    showPlayers();
    const auto& [first, second] = sides_;
    const std::string winner = argument(arguments, 0).toTextOr();
    // Without a winner the cards bounce into place and stay there. With one they rush together in
    // half the time while the "vs" between them fades.
    TweenOptions slide{.time = kMeetSeconds, .ease = Ease::OutBounce};
    if (!winner.empty()) {
        slide = {.time = kClashSeconds, .ease = Ease::InQuart};
        tweens().to(*sp_form->child("vs"), {.alpha = 0}, slide);
    }
    // This tween starts before `onComplete` is set, so only the first card's slide calls `crown`,
    // and it runs once. Both slides take the same time.
    tweens().to(*second.card, {.x = second.homeX}, slide);
    if (!winner.empty()) {
        slide.onComplete = {this, [this, winner] { crown(winner); }};
    }
    tweens().to(*first.card, {.x = first.homeX}, slide);
}

void FormChallenge::iniEvents() {
    Form::iniEvents();
    raiseOnClick(play_, ON_CLICK_PLAY_BUTTON);
}

FormChallenge::Side FormChallenge::takeSide(std::string_view childName, double offset) const {
    const auto card = sp_form->child<Sprite>(childName);
    card->child("user_name")->filters = {EngineGlobal::f_shadow};
    // The exchange returns the skin's position and moves the card in one step. A card at 60 with
    // an offset of -100 keeps 60 as `homeX` and starts from -40.
    return {.card = card, .homeX = std::exchange(card->x, card->x + offset)};
}

void FormChallenge::showPlayers() {
    const auto& challenge = EngineGlobal::module_get_challenge().challenge();
    auto players = challenge ? challenge->players() : StructureChallenge().players();
    // There are always two sides to fill, so missing players become an empty profile and extra
    // ones are dropped.
    players.resize(sides_.size(), std::make_shared<StructureProfile>());
    for (std::size_t index = 0; index < sides_.size(); ++index) {
        Side& side = sides_[index];
        side.nickname = players[index]->nickname();
        side.card->child<TextField>("user_name")->setText(side.nickname);
        showRemotePicture(*side.card->child<Sprite>("avatar"), players[index]->avatar_160x280());
    }
}

void FormChallenge::crown(const std::string& winner) {
    const auto won = std::ranges::find(sides_, winner, &Side::nickname);
    // A name that matches neither player leaves both cards at home. If both have the same
    // nickname, the first side wins.
    if (won == sides_.end()) {
        return;
    }
    const Side& lost = won == sides_.begin() ? sides_.back() : sides_.front();
    tweens().to(*won->card, {.x = kMiddleX}, {.time = kWinnerSeconds, .ease = Ease::OutSine});
    // Both cards head for the middle, but the loser takes twice as long, turning once as it
    // shrinks to a tenth and fades out.
    tweens().to(*lost.card,
                {.x = kMiddleX,
                 .scaleX = kLoserScale,
                 .scaleY = kLoserScale,
                 .rotation = 2 * std::numbers::pi,
                 .alpha = 0},
                {.time = kLoserSeconds, .ease = Ease::OutBack});
}

}  // namespace portal_engine
