/*
 * Puts a clip on the parent, fills it with a downloaded picture and announces it to the engine as
 * an action. The clip is added before the address is looked at, so it stays on the parent, empty,
 * even when the address is refused or the load fails.
 */
#include "portal_api/classes/external_display_object.h"

#include "platform/codec/picture.h"
#include "platform/display/image.h"
#include "platform/display/movie_clip.h"
#include "platform/net/http.h"
#include "platform/net/trust_policy.h"
#include "portal_api/classes/tavrolin_api_actions.h"
#include "portal_api/classes/tavrolin_api_extended.h"

namespace portal_api {

using namespace platform;

namespace {

void handOver(const Value& name, const Value& content, Sprite& clip) {
    TavrolinApiExtended::action(
        {TavrolinApiActions::INI_EXTERNAL_DISPLAY_OBJECT, name, content, shared(clip), nullptr});
}

void onLoaded(const HttpResponse& response, const Value& name, Sprite& clip) {
    if (!response.ok()) {
        return;
    }
    // A response that does not decode as a picture ends here, without a word to the engine.
    if (const auto picture = decodePicture(response.body)) {
        handOver(name, clip.add<Image>(Texture::fromBitmap(picture)), clip);
    }
}

}  // namespace

void loadExternalDisplayObject(Sprite& parent, const Value& request) {
    Sprite* clip = parent.add<MovieClip>().get();
    const Value& name = request["name"];
    const std::string& url = request["url"].text();
    if (url.empty()) {
        handOver(name, nullptr, *clip);
    } else if (trustPolicy().isTrustedAddress(url)) {
        // The name is copied into the callback, as the request may be gone by the time the
        // response comes.
        http().fetch({.url = url}, {clip, [clip, name](const HttpResponse& response) {
                                        onLoaded(response, name, *clip);
                                    }});
    }
}

}  // namespace portal_api
