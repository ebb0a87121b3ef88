/*
 * Downloads one banner picture and drops it into place. The constructor builds the address and
 * starts the request; the response handler decodes the body and gives the picture to show(), which
 * calls arrived_ after starting the animation. If the request fails or the body is no picture,
 * arrived_ is not called.
 */
#include "portal_engine/gui/ad_banner.h"

#include <algorithm>

#include "platform/codec/address.h"
#include "platform/codec/picture.h"
#include "platform/core/numbers.h"
#include "platform/display/image.h"
#include "platform/net/http.h"
#include "platform/settings/settings.h"
#include "platform/tween/tweener.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/engine_links.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kDropHeight = 200;
constexpr double kFadeSeconds = 0.5;
constexpr double kDropSeconds = 1;

// A start option named like the query key wins over the setting, and one with empty text leaves
// the setting in force. With the option "poolid" at "7", the pool is 7 whatever banner_pool_id
// holds.
std::string withPool(std::string_view address, std::string_view key, const std::string& usual) {
    const std::string option = EngineGlobal::params()[key].toTextOr();
    return EngineLinks::withQuery(address, key, option.empty() ? usual : option);
}

std::vector<std::string> bannerHosts() {
    const auto configured = parseAddress(settings().banner_url);
    return configured ? std::vector{configured->host} : std::vector<std::string>();
}

}  // namespace

AdBanner::AdBanner(double width, double height, Callback<> arrived)
    : room_{0, 0, width, height}, arrived_(std::move(arrived)) {
    const auto onResponse = [this](const HttpResponse& response) {
        if (!response.ok()) {
            return;
        }
        if (auto picture = decodePicture(response.body)) {
            show(std::move(picture));
        }
    };
    http().fetch({.url = address(), .ownHosts = bannerHosts()}, {this, onResponse});
}

std::string AdBanner::address() {
    const std::string pooled = withPool(settings().banner_url, "poolid", settings().banner_pool_id);
    return withPool(pooled, "subpoolid", settings().banner_subpool_id);
}

void AdBanner::show(std::shared_ptr<const Bitmap> picture) {
    const auto image = add<Image>(Texture::fromBitmap(std::move(picture)));
    // The 1.0 keeps a small picture from being enlarged. A picture of 400 x 100 in a room of 300 x
    // 50 gets min(1, 0.75, 0.5) = 0.5. Scaling has to come before centring, which uses the scaled
    // width: (300 - 200) / 2 = 50.
    image->setScale(std::min({1.0, room_.width / image->width(), room_.height / image->height()}));
    image->x = roundHalfUp((room_.width - image->width()) / 2);

    // The resting place is the y the banner has when the picture arrives, so the owner has to
    // position it before then.
    const double restingY = y;
    alpha = 0;
    y -= kDropHeight;
    tweens().to(*this, {.alpha = 1}, {.time = kFadeSeconds, .ease = Ease::OutSine});
    tweens().to(*this, {.y = restingY}, {.time = kDropSeconds, .ease = Ease::OutElastic});
    arrived_();
}

}  // namespace portal_engine
