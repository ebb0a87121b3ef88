#include "platform/net/http.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>

#include <curl/curl.h>

#include "platform/codec/address.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"
#include "platform/net/trust_policy.h"

namespace platform {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 5;
constexpr int kSettleStepMs = 10;
constexpr int kFirstSuccess = 200;
constexpr int kLastSuccess = 299;
constexpr int kFirstRedirect = 300;
constexpr int kLastRedirect = 399;

bool isLoopback(const Address& address) {
    return isHostWithin(address.host, {"localhost", "127.0.0.1", "[::1]"});
}

bool isPlainPicture(const HttpRequest& request) {
    return request.picture && request.contentType.empty() && request.ownHosts.empty();
}

bool mayGo(const HttpRequest& request, const Address& address) {
    return isPlainPicture(request) ? trustPolicy().mayRequestPicture(address)
                                   : trustPolicy().mayRequest(address, request.ownHosts);
}

bool mayFollow(const HttpRequest& request, const Address& from, const Address& to) {
    return isPlainPicture(request) ? trustPolicy().mayRedirectPicture(from, to)
                                   : trustPolicy().mayRedirect(from, to, request.ownHosts);
}

/// Says why a request was not sent where it was told to go. Only scheme, host and port are
/// shown: a path or query may hold a session.
std::string refusal(std::string_view why, const Address& address) {
    return std::string(why) + " " + address.origin() + ", which is not trusted";
}

}  // namespace

/// The transfer library, for as long as this lives.
class HttpClient::Network {
public:
    Network() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;
    ~Network() {
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    CURLM* multi() const { return multi_; }

    /// Moves every transfer on, and gives the number of those that have not ended.
    int perform() {
        int running = 0;
        curl_multi_perform(multi_, &running);
        return running;
    }

private:
    CURLM* multi_ = nullptr;
};

/// One request on the network. Destroying it breaks the request off.
class HttpClient::Transfer final : public Object {
public:
    Transfer(Network& network, HttpRequest request, const Address& address,
             Callback<const HttpResponse&> whenDone)
        : done(std::move(whenDone)),
          multi_(network.multi()),
          request_(std::move(request)),
          address_(address) {
        configure();
        aimAt(request_.url);
        if (!request_.contentType.empty()) {
            postBody();
        }
    }

    ~Transfer() override {
        if (onNetwork()) {
            curl_multi_remove_handle(multi_, easy());
        }
    }

    CURL* easy() const { return easy_.get(); }

    /// Sends the request on its way.
    void start() {
        began_ = RealClock::now();
        curl_multi_add_handle(multi_, easy());
    }
    bool onNetwork() const { return began_.has_value(); }
    /// Whether it went on its way less than that long ago.
    bool isRecent(std::chrono::milliseconds span) const {
        return onNetwork() && RealClock::now() - *began_ < span;
    }

    /// Sends the request on to where a redirect points, when the trust policy allows it and the
    /// request has hops left; gives whether it did. The transfer library follows none itself, so
    /// that every hop is judged before a byte goes there.
    bool followRedirect(CURLcode result) {
        if (!isRedirect()) {
            return false;
        }
        // The target is read from the header as sent, by the policy's own reader, so that what
        // is judged is what is asked for next.
        const auto location = result == CURLE_OK ? soleLocation() : std::nullopt;
        const auto target = location ? resolveAddress(address_, *location) : std::nullopt;
        if (hops_ == kMaxRedirects) {
            stop("too many redirects");
        } else if (result != CURLE_OK) {
            stop("redirect that cannot be read");
        } else if (!target) {
            // Not even its host is shown: readers might disagree on what that is.
            stop("redirect to an address that is not a plain http or https one");
        } else if (!mayFollow(request_, address_, *target)) {
            stop(refusal("redirect to", *target));
        }
        if (!refused_.empty()) {
            return false;
        }
        ++hops_;
        address_ = *target;
        curl_multi_remove_handle(multi_, easy());
        received_.clear();
        aimAt(target->origin() + target->path + (target->query.empty() ? "" : "?" + target->query));
        curl_multi_add_handle(multi_, easy());
        return true;
    }

    HttpResponse takeResponse(CURLcode result) {
        long status = 0;
        const char* url = nullptr;
        curl_easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy(), CURLINFO_EFFECTIVE_URL, &url);
        HttpResponse response{.status = static_cast<int>(status), .url = url ? url : request_.url};
        if (!refused_.empty()) {
            response.error = refused_;
        } else if (result != CURLE_OK) {
            response.error = result == CURLE_WRITE_ERROR ? "too large" : curl_easy_strerror(result);
        } else if (status < kFirstSuccess || status > kLastSuccess) {
            response.error = "HTTP status " + std::to_string(status);
        } else {
            response.body = std::move(received_);
        }
        return response;
    }

    const Callback<const HttpResponse&> done;

private:
    static std::size_t onData(char* data, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.received_.size() + count > transfer.request_.maxBytes) {
            return 0;
        }
        // As bytes, so that the copy is one block move rather than a conversion of each.
        const ByteView bytes = asBytes({data, count});
        transfer.received_.insert(transfer.received_.end(), bytes.begin(), bytes.end());
        return count;
    }

    void set(CURLoption option, auto value) { curl_easy_setopt(easy(), option, value); }

    void configure() {
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 0L);
        set(CURLOPT_USERAGENT, "Ostrevane");
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_WRITEFUNCTION, &onData);
        set(CURLOPT_WRITEDATA, this);
        // Breaking off must not wait for a name server that does not answer.
        set(CURLOPT_QUICK_EXIT, 1L);
        // A deployment, or a test, with an authority of its own names the file of its
        // certificates here, as for other programs on the same libraries.
        if (const char* authorities = std::getenv("SSL_CERT_FILE")) {
            set(CURLOPT_CAINFO, authorities);
        }
    }

    /// Points the transfer at `url`, the text of `address_`.
    void aimAt(const std::string& url) {
        set(CURLOPT_URL, url.c_str());
        // A proxy named by the environment cannot reach this machine's loopback.
        set(CURLOPT_PROXY, isLoopback(address_) ? "" : static_cast<const char*>(nullptr));
    }

    /// Whether the answer is a GET's redirect, which is either followed or stopped.
    bool isRedirect() const {
        long status = 0;
        curl_easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
        return request_.contentType.empty() && status >= kFirstRedirect && status <= kLastRedirect;
    }

    /// The answer's one Location header; nothing when it has none, or more than one.
    std::optional<std::string> soleLocation() const {
        curl_header* header = nullptr;
        const bool found =
            curl_easy_header(easy(), "Location", 0, CURLH_HEADER, -1, &header) == CURLHE_OK;
        return found && header->amount == 1 ? std::optional<std::string>(header->value)
                                            : std::nullopt;
    }

    /// Ends the request as refused, with one line that says why.
    void stop(const std::string& why) {
        refused_ = why;
        report("request stopped: " + why);
    }

    void postBody() {
        headers_.reset(
            curl_slist_append(nullptr, ("Content-Type: " + request_.contentType).c_str()));
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.empty() ? "" : asText(request_.body).data());
    }

    CURLM* multi_;
    /// Nothing until it is sent.
    std::optional<RealClock::time_point> began_;
    HttpRequest request_;
    /// Where the current hop goes.
    Address address_;
    long hops_ = 0;
    /// Why a redirect was not followed; empty while none was refused.
    std::string refused_;
    Bytes received_;
    Handle<curl_slist, curl_slist_free_all> headers_;
    Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::fetch(HttpRequest request, Callback<const HttpResponse&> done) {
    if (!done) {
        return;
    }
    const auto address = parseAddress(request.url);
    if (!address || !mayGo(request, *address)) {
        const std::string error =
            address ? refusal("request to", *address) : "no http or https address";
        if (address) {
            report("request not sent: " + error);
        }
        scheduler().post({done.owner(), [done, error] { done({.error = error}); }});
        return;
    }
    if (!network_) {
        network_ = std::make_unique<Network>();
    }
    const double timeoutMs = request.timeoutMs;
    transfers_.push_back(
        std::make_shared<Transfer>(*network_, std::move(request), *address, std::move(done)));
    Transfer* transfer = transfers_.back().get();
    if (!settling_) {
        transfer->start();
    }
    scheduler().after(timeoutMs,
                      {transfer, [this, transfer] { finish(*transfer, {.error = "timed out"}); }});
}

bool HttpClient::busy() const {
    return std::ranges::any_of(transfers_, [](const auto& each) { return bool(each->done); });
}

void HttpClient::poll(int maxWaitMs) {
    dropAbandoned();
    if (transfers_.empty()) {
        return;
    }
    const auto onNetwork = std::ranges::count_if(transfers_, &Transfer::onNetwork);
    if (network_->perform() == onNetwork && maxWaitMs > 0) {
        curl_multi_poll(network_->multi(), nullptr, 0, maxWaitMs, nullptr);
        network_->perform();
    }
    int waiting = 0;
    while (const CURLMsg* ended = curl_multi_info_read(network_->multi(), &waiting)) {
        Transfer& transfer = **std::ranges::find(transfers_, ended->easy_handle, &Transfer::easy);
        const CURLcode result = ended->data.result;
        if (!transfer.followRedirect(result)) {
            finish(transfer, transfer.takeResponse(result));
        }
    }
}

void HttpClient::settle(int graceMs) {
    const auto isAwaited = [grace = std::chrono::milliseconds(graceMs)](const auto& transfer) {
        return transfer->done && transfer->isRecent(grace);
    };
    // The requests that the answers ask for go out only once this ends: a settle awaits only
    // those on their way when it began, so that a reply that asks again holds up no frame, and
    // what it delivers does not depend on how fast a server was that answers within the grace.
    settling_ = true;
    poll();
    while (std::ranges::any_of(transfers_, isAwaited)) {
        poll(kSettleStepMs);
    }
    settling_ = false;
    for (const auto& transfer : transfers_) {
        if (!transfer->onNetwork()) {
            transfer->start();
        }
    }
}

void HttpClient::dropAbandoned() {
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->done; });
}

void HttpClient::finish(const Transfer& transfer, const HttpResponse& response) {
    const auto done = transfer.done;
    std::erase_if(transfers_, [&](const auto& each) { return each.get() == &transfer; });
    done(response);
}

HttpClient& http() {
    return perRun<HttpClient>();
}

}  // namespace platform
