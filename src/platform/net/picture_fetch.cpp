#include "platform/net/picture_fetch.h"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "platform/codec/address.h"
#include "platform/codec/picture_decoder.h"
#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/net/http.h"

namespace platform {
namespace {

/// What the worker found of a file, for the line that the loop writes when it gave no picture.
/// Until the worker says otherwise, as when the decoding threw, the file counts as damaged.
struct Verdict {
    PictureFault fault = PictureFault::Damaged;
    PictureSize size;
};

/// The hosts and reasons of the refusals said so far in the run. A page of avatars from one host
/// is often refused whole, and one line says as much as hundreds would.
struct SaidRefusals {
    std::set<std::pair<std::string, PictureFault>> said;
    bool restUnsaid = false;
};

/// Only scheme, host and port, as for the lines of the web requests.
std::string originOf(const std::string& url) {
    const auto address = parseAddress(url);
    return address ? address->origin() : "an address that cannot be read";
}

/// Why a picture from that origin gave nothing, in one line.
std::string refusalLine(const std::string& origin, const Verdict& verdict) {
    switch (verdict.fault) {
        case PictureFault::NotAPicture:
            return fmt::format("A picture from {} is neither a PNG nor a JPEG", origin);
        case PictureFault::TooLarge:
            return fmt::format("A picture from {} is {} by {} pixels, more than a picture may have",
                               origin, verdict.size.width, verdict.size.height);
        case PictureFault::None:
        case PictureFault::Damaged:
            break;
    }
    return fmt::format(
        "A picture from {} could not be decoded: it is damaged, or takes more memory to decode "
        "than a picture may",
        origin);
}

/// Says why a picture from that address was refused, unless a picture from its host has been
/// refused for that reason before; past `kMostRefusalsSaid` of them, says once that the rest go
/// unsaid.
void sayRefused(const std::string& url, const Verdict& verdict) {
    auto& [said, restUnsaid] = perRun<SaidRefusals>();
    std::string origin = originOf(url);
    if (restUnsaid || said.contains({origin, verdict.fault})) {
        return;
    }
    if (said.size() == kMostRefusalsSaid) {
        restUnsaid = true;
        report(
            fmt::format("Pictures are refused from more hosts or for more reasons than the {} "
                        "said: the rest go unsaid",
                        kMostRefusalsSaid));
        return;
    }
    report(refusalLine(origin, verdict));
    said.emplace(std::move(origin), verdict.fault);
}

}  // namespace

void fetchPicture(std::string url, const PictureFit& fit, Callback<std::shared_ptr<Bitmap>> done) {
    const Object* owner = done.owner();
    if (!owner) {
        return;
    }
    // The loop only hands the bytes over: even the header is read on a worker, as a file may
    // hold megabytes of chunks before it.
    const auto decode = [fit, done](const HttpResponse& response) {
        if (!response.ok()) {
            done(nullptr);
            return;
        }
        const auto verdict = std::make_shared<Verdict>();
        const auto read = [fit, verdict](ByteView file) {
            PictureReading picture = readFittedPicture(file, fit);
            *verdict = {picture.fault, picture.size};
            return std::move(picture.pixels);
        };
        const auto handOver = [done, verdict, url = response.url](std::shared_ptr<Bitmap> picture) {
            if (!picture) {
                sayRefused(url, *verdict);
            }
            done(std::move(picture));
        };
        pictureDecoder().decode(response.body, read, {done.owner(), handOver});
    };
    HttpRequest request{.url = std::move(url)};
    request.picture = OnlyAPicture();
    http().fetch(std::move(request), {owner, decode});
}

}  // namespace platform
