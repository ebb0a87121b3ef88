/*
 * Sends a picture of the game to the gallery: activate keeps the picture in the size that the
 * caller asks for, and the reply goes to the shared offerLink together with the key of the
 * gallery's address.
 */
#include "portal_engine/modules/module_send_gallery.h"

#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

ModuleSendGallery::ModuleSendGallery()
    : PublishingModule({
          .moduleName = MODULE_NAME,
          .script = "send_gallery",
          .canceledValue = EngineCloseEvent::GALLERY_ON_CLOSE_BUTTON,
          .resultValue = EngineCloseEvent::GALLERY_ON_RESULT,
          .onRefused = ":form:alert:set:error_send_gallery",
          .onSessionRefused = ":module:login:set:login_for_send_gallery",
      }) {
    addHandler("handlerRemotingSendToGallery", &ModuleSendGallery::handlerRemotingSendToGallery);
}

void ModuleSendGallery::activate(const List& arguments) {
    // The picture is taken before the base activation, so it is ready when the dialog starts.
    keepPicture(argument(arguments, 0), argument(arguments, 1).toInt(),
                argument(arguments, 2).toInt());
    PublishingModule::activate();
}

void ModuleSendGallery::handlerRemotingSendToGallery(const RemotingReply& reply) {
    offerLink(reply, GameGateway::GALLERY_URL);
}

}  // namespace portal_engine
