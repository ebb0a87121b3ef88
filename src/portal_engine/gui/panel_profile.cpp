#include "portal_engine/gui/panel_profile.h"

#include "platform/display/input/pointer_event.h"
#include "portal_api/tavrolin_api_links.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/engine_links.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/gui/phrases.h"
#include "portal_engine/gui/remote_picture.h"
#include "portal_engine/modules/structure/structure_profile.h"

namespace portal_engine {

using namespace platform;

using portal_api::TavrolinApiLinks;

namespace {

constexpr int kSignedOutFrame = 1;
constexpr int kSignedInFrame = 2;
constexpr double kPendingAlpha = 0.5;

constexpr std::pair<std::string_view, std::string_view> kLinks[] = {
    {"btn_home", TavrolinApiLinks::TO_PROFILE},
    {"btn_friends", TavrolinApiLinks::TO_PROFILE_FRIENDS},
    {"btn_achivments", TavrolinApiLinks::TO_PROFILE_ACHIVMENTS},
    {"btn_favorites", TavrolinApiLinks::TO_PROFILE_FAVORITES}};

constexpr std::pair<std::string_view, std::string (StructureProfile::*)() const> kCounts[] = {
    {"txt_friends", &StructureProfile::friends},
    {"txt_achivments", &StructureProfile::achivments},
    {"txt_favorites", &StructureProfile::favorites}};

}  // namespace

PanelProfile::PanelProfile(std::shared_ptr<Sprite> container, std::shared_ptr<MovieClip> indicator)
    : container_(std::move(container)),
      indicator_(std::move(indicator)),
      login_(std::make_shared<MultilanguageSimpleButton>(container_->child<MovieClip>("btn_login"),
                                                         Phrase::kPanelSignIn)),
      logout_(std::make_shared<MultilanguageSimpleButton>(
          container_->child<MovieClip>("btn_logout"), Phrase::kPanelSignOut)),
      info_(container_->child<TextField>("txt_info")) {
    for (const auto& [childName, link] : kLinks) {
        const auto button = container_->child<Sprite>(childName);
        button->touchChildren = false;
        button->handCursor = true;
        button->addEventListener(PointerEvent::CLICK, this, [target = link] {
            EngineGlobal::navigateTo(EngineLinks::getURL(target));
        });
    }
    // The counts lie on the links' buttons.
    for (const auto& [childName, count] : kCounts) {
        container_->child(childName)->touchable = false;
    }
    for (const auto type : {EngineEvent::USER_IS_LOGINED, EngineEvent::USER_IS_LOGOUTED}) {
        EngineGlobal::engine().addEventListener(type, this, &PanelProfile::update);
    }
    update();
}

void PanelProfile::setLogoutPending(bool pending) {
    logout_->setAlpha(pending ? kPendingAlpha : 1);
    logout_->setEnabled(!pending);
}

void PanelProfile::update() {
    const bool signedIn = EngineGlobal::login();
    const StructureProfile& player = EngineGlobal::user_profile();
    indicator_->gotoAndStop(signedIn ? kSignedInFrame : kSignedOutFrame);
    login_->setVisible(!signedIn);
    logout_->setVisible(signedIn);
    setLogoutPending(false);
    showRemotePicture(*container_->child<Sprite>("avatar"), signedIn ? player.avatar_40x40() : "");
    if (signedIn) {
        info_.setText(player.nickname());
    } else {
        info_.setId(Phrase::kPressSignIn);
    }
    for (const auto& [childName, count] : kCounts) {
        container_->child<TextField>(childName)->setText(signedIn ? (player.*count)() : "...");
    }
    for (const auto& [childName, link] : kLinks) {
        container_->child(childName)->touchable = signedIn;
    }
}

}  // namespace portal_engine
