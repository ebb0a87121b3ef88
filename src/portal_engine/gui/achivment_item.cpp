/*
 * Fills a row of the medal list and keeps its marks current. ini() draws the marks and the friend;
 * iniEvents() subscribes to the engine bus and clearEvents() ends that. A medal taken elsewhere
 * arrives as an event, which updates the data first and then the marks drawn from it.
 */
#include "portal_engine/gui/achivment_item.h"

#include "platform/display/movie_clip.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/gui/remote_picture.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr int kHeldFrame = 1;
constexpr int kLockedFrame = 2;

}  // namespace

AchivmentItem::AchivmentItem(Sprite* target, std::shared_ptr<Sprite> element,
                             std::shared_ptr<StructureAchivment> medal)
    : PrototypeGUIElement(target, std::move(element)),
      medal_(std::move(medal)),
      face_(*skin(), *medal_) {}

void AchivmentItem::ini() {
    PrototypeGUIElement::ini();
    showTaken();
    showFriend();
}

void AchivmentItem::iniEvents() {
    EngineGlobal::engine().addEventListener(EngineEvent::TAKE_ACHIVMENT, this,
                                            &AchivmentItem::onMedalTaken);
    PrototypeGUIElement::iniEvents();
}

void AchivmentItem::clearEvents() {
    EngineGlobal::engine().removeEventListeners(this);
    PrototypeGUIElement::clearEvents();
}

// The holder is used only for parts the skin has, so a skin with either part needs a medal that
// has a friend. The nickname "Ann" with level "7" reads "Ann lvl.7".
void AchivmentItem::showFriend() {
    const auto holder = medal_->friend_();
    if (const auto avatar = skin()->getChildByName<Sprite>("avatar")) {
        showRemotePicture(*avatar, holder->avatar_40x40());
    }
    if (const auto nickname = skin()->getChildByName<TextField>("txt_nickname")) {
        nickname->setText(holder->nickname() + " lvl." + holder->level());
    }
}

// Exactly 1 counts as held; any other value shows the locked frame.
void AchivmentItem::showTaken() {
    for (const auto* childName : {"checker_bg", "points_bg"}) {
        if (const auto mark = skin()->getChildByName<MovieClip>(childName)) {
            mark->gotoAndStop(medal_->taken() == 1 ? kHeldFrame : kLockedFrame);
        }
    }
}

void AchivmentItem::onMedalTaken(const Event& event) {
    // The bus tells each listening row about any medal taken, so the identifier picks out the row
    // concerned. The medal is shared, so its other holders see the change too.
    if (medal_->id() == event.value().toText()) {
        medal_->setTaken(1);
        showTaken();
    }
}

}  // namespace portal_engine
