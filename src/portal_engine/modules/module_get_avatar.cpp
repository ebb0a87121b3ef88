/*
 * Gives the shared loader the parameter name, gateway call and events for looking up an avatar.
 * The reply is kept as packed text and unpacked anew on each request for the avatar.
 */
#include "portal_engine/modules/module_get_avatar.h"

#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/remoting/events/remoting_game_event.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

ModuleGetAvatar::ModuleGetAvatar()
    : SharedContentLoader({"avatar", &GameGateway::getAvatar, RemotingGameEvent::GET_AVATAR,
                           EngineEvent::AVATAR_INITIALIZED}) {}

Value ModuleGetAvatar::getGlobalAvatar() const {
    return EngineGlobal::unpackPayload(avatar_data_);
}

void ModuleGetAvatar::takeIn(const Value& content) {
    // Stored first, because ending the lookup hands over this member.
    avatar_data_ = content.optionalText();
    avatarIntialized();
}

}  // namespace portal_engine
