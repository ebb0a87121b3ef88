/*
 * Sends a level with a square preview to the portal. activate prepares the preview both as a
 * bitmap and as PNG data before the base class starts the dialog. A reply that complains about
 * fields returns the player to the form, and other replies go to the shared offerLink.
 */
#include "portal_engine/modules/module_send_level.h"

#include <algorithm>

#include "platform/codec/picture.h"
#include "platform/display/painter.h"
#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/modules/forms/form.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

std::shared_ptr<Bitmap> centralSquare(const std::shared_ptr<Bitmap>& picture) {
    const int side = std::min(picture->width(), picture->height());
    auto square = std::make_shared<Bitmap>(side, side, kOpaqueWhite);
    // The longer side is cut equally at both ends: a 300 by 200 picture moves by (-50, 0) onto a
    // 200 by 200 square. White shows through where the picture is transparent.
    paint(picture, *square,
          Matrix::translation((side - picture->width()) / 2.0, (side - picture->height()) / 2.0));
    return square;
}

}  // namespace

ModuleSendLevel::ModuleSendLevel()
    : PublishingModule({
          .moduleName = MODULE_NAME,
          .script = "send_level",
          .canceledValue = EngineCloseEvent::SEND_LEVEL_ON_CLOSE_BUTTON,
          .resultValue = EngineCloseEvent::SEND_LEVEL_ON_RESULT,
          .onRefused = ":form:alert:set:error_send_level",
          .onSessionRefused = ":module:login:set:login_for_send_level",
      }) {
    addHandler("handlerRemotingSendLevel", &ModuleSendLevel::handlerRemotingSendLevel);
}

void ModuleSendLevel::activate(const List& arguments) {
    const auto picture = argument(arguments, 1).as<Bitmap>();
    // Without a bitmap in the second argument both picture variables become null, and the level is
    // still offered for sending.
    const auto square = picture ? centralSquare(picture) : nullptr;
    variables.set("st_level", argument(arguments, 0));
    variables.set("bmp_level", square);
    variables.set("png_level", square ? Value(encodePng(*square)) : Value(nullptr));
    PublishingModule::activate();
}

void ModuleSendLevel::handlerRemotingSendLevel(const RemotingReply& reply) {
    if (reply.code == GameGateway::FIELDS_ERROR) {
        // The fields are marked before the form is set again below.
        if (Form* dialog = getFormByID(":form:send_level")) {
            dialog->setErrorFields(reply.errorFields);
        }
        execute(":form:send_level:set:send_level");
    } else {
        offerLink(reply, GameGateway::LEVEL_URL);
    }
}

}  // namespace portal_engine
