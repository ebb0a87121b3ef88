#include "portal_engine/gui/profile_info.h"

#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/gui/remote_picture.h"
#include "portal_engine/modules/structure/structure_profile.h"

namespace portal_engine {

using namespace platform;

ProfileInfo::ProfileInfo(const Sprite& container)
    : avatar_(container.child<Sprite>("avatar")), name_(container.child<TextField>("txt_name")) {
    for (const auto type : {EngineEvent::USER_IS_LOGINED, EngineEvent::USER_IS_LOGOUTED}) {
        EngineGlobal::engine().addEventListener(type, this, &ProfileInfo::update);
    }
    update();
}

void ProfileInfo::update() {
    const StructureProfile nobody;
    const StructureProfile& player = EngineGlobal::login() ? EngineGlobal::user_profile() : nobody;
    showRemotePicture(*avatar_, player.avatar_40x40());
    name_->setText(player.nickname());
}

}  // namespace portal_engine
