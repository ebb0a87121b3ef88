#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/core/callback.h"

namespace platform {

class Bitmap;
struct PictureFit;

/// The mark of a request whose answer is only decoded as a picture. Only `fetchPicture` makes
/// one, so no other caller can reach the hosts that only a picture may reach.
class OnlyAPicture {
    OnlyAPicture() = default;
    friend void fetchPicture(std::string url, const PictureFit& fit,
                             Callback<std::shared_ptr<Bitmap>> done);
};

struct HttpRequest {
    std::string url;
    /// With a content type the request is a POST of `body`, and follows no redirect; else a GET.
    std::string contentType;
    /// Hosts that the settings name for this request alone, such as an outside network's: when
    /// given, the request and its redirects go there and nowhere else. See `TrustPolicy`.
    std::vector<std::string> ownHosts;
    /// A GET whose answer is only decoded as a picture, such as an icon or an avatar that the
    /// portal names: it and its redirects may reach any http or https host, unless the address
    /// carries the session. No request sends a cookie or a credential. See `fetchPicture`.
    std::optional<OnlyAPicture> picture;
    Bytes body;
    /// On the scheduler's clock.
    double timeoutMs = 10'000;
    std::size_t maxBytes = 8 << 20;
};

struct HttpResponse {
    /// Why the request failed, in words that hold no part of its address; empty on success. A
    /// status outside 200 to 299 is a failure too.
    std::string error;
    /// 0 when no server answered.
    int status = 0;
    /// The address that answered, after any redirects.
    std::string url;
    Bytes body;

    bool ok() const { return error.empty(); }
    std::string_view text() const { return asText(body); }
};

/// The run's web requests. They move on only while the host's loop polls.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    /// Calls back exactly once, and never inside this call; the request ends with the callback's
    /// owner. Any address but an absolute http or https one that `TrustPolicy` lets it reach fails
    /// without touching the network; so does a redirect that the policy refuses, with one line.
    void fetch(HttpRequest request, Callback<const HttpResponse&> done);

    /// For the host: whether a request waits for its answer.
    bool busy() const;
    /// For the host: moves the requests on, waiting at most that long for traffic, and calls back
    /// for those that have ended. Returns at once when not busy.
    void poll(int maxWaitMs = 0);
    /// For a host with a virtual clock: polls until every request that was on its way when this
    /// began has ended or has been on its way for `graceMs` of real time. A silent server so costs
    /// that time once, not on every frame. The requests that its callbacks make are sent when it
    /// ends, for the next settle to await: an answer that asks again, and again, holds up no frame.
    void settle(int graceMs);

private:
    class Transfer;
    class Network;

    void dropAbandoned();
    void finish(const Transfer& transfer, const HttpResponse& response);

    /// Made by the first request that needs it, so an offline game never starts it.
    std::unique_ptr<Network> network_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
    /// While a settle delivers, new requests wait to be sent.
    bool settling_ = false;
};

HttpClient& http();

}  // namespace platform
