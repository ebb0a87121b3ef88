/*
 * Keeps the picture being published and turns a gateway's reply into the script's next command:
 * the set that offers the link, or one of the two refusal commands of the module's kind. Picture
 * and link are handed on as module variables.
 */
#include "portal_engine/modules/publishing_module.h"

#include "platform/codec/picture.h"
#include "platform/display/painter.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

}  // namespace

PublishingModule::PublishingModule(const Kind& kind)
    : PrototypeModule(kind.moduleName, ModuleScript::builtIn(kind.script)), kind_(kind) {
    addCloseHandler("handlerOnCloseButton", kind.canceledValue);
    closeAtOnceWith(kind.canceledValue);
    addCloseHandler("handlerOnResult", kind.resultValue);
}

void PublishingModule::clearModule() {
    variables = {};
    PrototypeModule::clearModule();
}

void PublishingModule::keepPicture(const Value& clip, int width, int height) {
    auto picture = std::make_shared<Bitmap>(width, height, kOpaqueBlack);
    // A value that is no display object leaves the picture plain black, and both variables are
    // still set.
    if (const auto content = clip.as<DisplayObject>()) {
        paint(*content, *picture);
    }
    // The encoding comes first, since the next line moves the bitmap away.
    variables.set("png_data", encodePng(*picture));
    variables.set("bmp_data", std::move(picture));
}

void PublishingModule::offerLink(const RemotingReply& reply, std::string_view key) {
    const std::string& link = reply.value[key].text();
    if (reply.ok() && !link.empty()) {
        variables.set("st_url", link);
        execute(":module:send_url:set:send_url");
    } else {
        // This also takes a successful reply with an empty link.
        onRefused(reply);
    }
}

void PublishingModule::onRefused(const RemotingReply& reply) {
    execute(reply.code == GameGateway::SESSION_ERROR ? kind_.onSessionRefused : kind_.onRefused);
}

}  // namespace portal_engine
