#include "platform/net/picture_fetch.h"

#include <fmt/format.h>

#include "platform/codec/address.h"
#include "platform/codec/picture_decoder.h"
#include "platform/core/log.h"
#include "platform/net/http.h"

namespace platform {
namespace {

/// Only scheme, host and port, as for the lines of the web requests.
std::string originOf(const std::string& url) {
    const auto address = parseAddress(url);
    return address ? address->origin() : "an address that cannot be read";
}

/// Why a picture from that address is not decoded at all, as one line; empty when it may be.
std::string refusal(ByteView file, const std::string& url) {
    const auto size = readPictureSize(file);
    if (!size) {
        return fmt::format("A picture from {} is neither a PNG nor a JPEG", originOf(url));
    }
    if (!isPictureSizeAllowed(size->width, size->height)) {
        return fmt::format("A picture from {} is {} by {} pixels, more than a picture may have",
                           originOf(url), size->width, size->height);
    }
    return {};
}

}  // namespace

void fetchPicture(std::string url, const PictureFit& fit, Callback<std::shared_ptr<Bitmap>> done) {
    const Object* owner = done.owner();
    if (!owner) {
        return;
    }
    const auto decode = [fit, done](const HttpResponse& response) {
        if (!response.ok()) {
            done(nullptr);
            return;
        }
        if (const std::string why = refusal(response.body, response.url); !why.empty()) {
            report(why);
            done(nullptr);
            return;
        }
        const auto handOver = [done, url = response.url](std::shared_ptr<Bitmap> picture) {
            if (!picture) {
                report(
                    fmt::format("A picture from {} could not be decoded: it is damaged, or "
                                "takes more memory to decode than a picture may",
                                originOf(url)));
            }
            done(std::move(picture));
        };
        pictureDecoder().decode(response.body,
                                [fit](ByteView file) { return decodeFittedPixels(file, fit); },
                                {done.owner(), handOver});
    };
    HttpRequest request{.url = std::move(url)};
    request.picture = OnlyAPicture();
    http().fetch(std::move(request), {owner, decode});
}

}  // namespace platform
