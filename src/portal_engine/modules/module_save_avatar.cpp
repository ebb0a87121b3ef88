/*
 * Sends an avatar to the portal and spreads the news once it is saved. activate stores the
 * identifier, the picture and the packed data as variables before the base class starts the
 * dialog. A good reply updates the avatar's identifier, closes the dialog, raises AVATAR_SAVED and
 * asks for the profile again, while a refusal goes to the shared onRefused.
 */
#include "portal_engine/modules/module_save_avatar.h"

#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/module_get_avatar.h"
#include "portal_engine/modules/module_portal_communicator.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr int kAvatarWidth = 516;
constexpr int kAvatarHeight = 330;

}  // namespace

ModuleSaveAvatar::ModuleSaveAvatar()
    : PublishingModule({
          .moduleName = MODULE_NAME,
          .script = "save_avatar",
          .canceledValue = EngineCloseEvent::AVATAR_ON_CLOSE_BUTTON,
          .resultValue = EngineCloseEvent::AVATAR_ON_RESULT,
          .onRefused = ":form:alert:set:error_save_avatar",
          .onSessionRefused = ":module:login:set:login_for_save_avatar",
      }) {
    addHandler("handlerOnResult", &ModuleSaveAvatar::handlerOnResult);
    addHandler("handlerRemotingSaveAvatar", &ModuleSaveAvatar::handlerRemotingSaveAvatar);
}

void ModuleSaveAvatar::activate(const List& arguments) {
    variables.set("st_avatar_id", argument(arguments, 0));
    keepPicture(argument(arguments, 1), kAvatarWidth, kAvatarHeight);
    variables.set("st_avatar", argument(arguments, 2));
    PublishingModule::activate();
}

void ModuleSaveAvatar::handlerOnResult() {
    close(EngineCloseEvent::AVATAR_ON_RESULT);
    EngineEvent::raise(EngineEvent::AVATAR_SAVED);
}

void ModuleSaveAvatar::handlerRemotingSaveAvatar(const RemotingReply& reply) {
    if (!reply.ok()) {
        onRefused(reply);
        return;
    }
    // The identifier is taken over only as text or a number, and before handlerOnResult, so that
    // listeners of AVATAR_SAVED already find the new one.
    if (const Value& id = reply.value[GameGateway::AVATAR_ID]; id.isText() || id.isNumber()) {
        EngineGlobal::module_get_avatar().set_avatar_id(id.toText());
    }
    handlerOnResult();
    EngineGlobal::module_portal_communicator().updateUserProfile();
}

}  // namespace portal_engine
