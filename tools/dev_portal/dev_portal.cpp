/*
 * Runs a web server on loopback that answers on the library's own threads while the owner steers
 * it from others. A POST to the gateway path is decoded, recorded and carried out by `Methods`; a
 * GET is answered from the first source that knows its path. Both ask `Failures` whether to answer
 * badly before they build a proper answer. Handlers and steering methods meet in the state of
 * `Server`. The port is bound before the world is built, because documents and settings carry the
 * origin with the real port.
 */
#include "dev_portal/dev_portal.h"

#include <mutex>
#include <thread>

#include <httplib.h>

#include "dev_portal/documents.h"
#include "dev_portal/methods.h"
#include "dev_portal/pictures.h"
#include "platform/codec/amf_packet.h"
#include "platform/core/log.h"
#include "platform/store/disk.h"

namespace dev_portal {

using namespace platform;
using namespace std::chrono_literals;

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kGatewayPath = "/amf-services/services/";
constexpr const char* kAnyBytes = "application/octet-stream";
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

/// Binds the server, and gives its origin.
std::string bindToLoopback(httplib::Server& server, int port, std::string_view scheme) {
    // The library's own options would let two portals share a port.
    server.set_socket_options([](int socket) {
        // Lets a new portal take a fixed port while connections of an earlier one still linger in
        // TIME_WAIT.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server.set_tcp_nodelay(true);
    // An idle connection would hold up the end of the portal for seconds.
    server.set_keep_alive_max_count(1);
    const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : port;
    const bool listening = port == 0 ? bound > 0 : server.bind_to_port(kLoopback, port);
    if (!listening) {
        throw FatalError("cannot listen on port " + std::to_string(port));
    }
    return std::string(scheme) + "://" + kLoopback + ":" + std::to_string(bound);
}

/// Answers with a failure that calls and documents share; false for any other.
bool failInTransit(const Failure& failure, httplib::Response& response) {
    switch (failure.kind) {
        case Failure::Kind::Garbage:
            response.set_content("<<\xff\x01 static on the line", kAnyBytes);
            return true;
        case Failure::Kind::HttpError:
            response.status = failure.value.toInt();
            return true;
        case Failure::Kind::Silence:
            // Promises a byte and never sends it, until the client gives up or the portal ends.
            response.set_content_provider(1, kAnyBytes, [](auto, auto, httplib::DataSink& sink) {
                // Runs after the handler has returned, so the mutex is free meanwhile. True asks
                // the library to call again, and the sleep keeps that loop from spinning; a worker
                // thread stays taken until the socket is no longer writable.
                std::this_thread::sleep_for(2ms);
                return sink.is_writable();
            });
            return true;
        default:
            return false;
    }
}

/// The reply with those fields put into its value, in place of its own; a refusal as it is.
Value amended(const Value& reply, const Record& fields) {
    if (!reply["value"].isRecord()) {
        return reply;
    }
    // Changes a copy: a `value` of {a: 1, b: 2} with the fields {b: 9} becomes {a: 1, b: 9}, and
    // the keys beside `value` stay.
    Record value = reply["value"].record();
    for (const auto& [key, field] : fields) {
        value.set(key, field);
    }
    Record answer = reply.record();
    answer.set("value", std::move(value));
    return answer;
}

// The client names a response target, such as "/1", and the suffix added to it tells a result from
// a fault. The answer's own response target is "null", since nothing answers an answer.
std::string answerPacket(const AmfMessage& question, std::string_view suffix, Value value) {
    return std::string(asText(
        encodeAmfPacket({{question.response + std::string(suffix), "null", std::move(value)}})));
}

void write(const std::filesystem::path& path, const std::string& content, FileAccess access) {
    if (const auto error = writeFileAtomically(path, asBytes(content), access)) {
        throw FatalError("cannot write " + path.string() + ": " + error.message());
    }
}

}  // namespace

/// The HTTP server and the state behind it, which `mutex` guards.
class DevPortal::Server {
    // Must stay declared before `world`, whose initialiser binds this server to learn the origin.
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;

public:
    Server(int port, std::unique_ptr<httplib::Server> http, std::string_view scheme)
        : http_(std::move(http)), world(bindToLoopback(*http_, port, scheme)) {
        addDocuments(world);
        http_->Post(kGatewayPath,
                    [this](auto& request, auto& response) { onCall(request, response); });
        http_->Get(".*", [this](auto& request, auto& response) { onGet(request, response); });
        listener_ = std::thread([this] { http_->listen_after_bind(); });
        // A stop that came sooner would go unheard.
        while (!http_->is_running()) {
            std::this_thread::yield();
        }
    }

    ~Server() {
        // Makes `listen_after_bind` return and so ends the thread. The join has to finish before
        // the members go, because the handlers use them.
        http_->stop();
        listener_.join();
    }

    std::mutex mutex;
    World world;
    const Methods methods;
    Failures failures;
    std::map<std::string, std::string> redirects;
    std::vector<Call> calls;
    std::vector<std::string> requests;

private:
    void onCall(const httplib::Request& request, httplib::Response& response) {
        const auto messages = decodeAmfPacket(asBytes(request.body));
        // Refused before anything is recorded or a planned failure is used up. The content type
        // must match exactly, without further parameters.
        if (!messages || messages->size() != 1 ||
            request.get_header_value("Content-Type") != kAmfContentType) {
            response.status = kBadRequest;
            return;
        }
        const AmfMessage& question = messages->front();
        // Held to the end: calls are carried out one at a time, and `call` refers into a vector
        // that a second call could reallocate.
        const std::scoped_lock lock(mutex);
        Call& call =
            calls.emplace_back(methods.receive(world, question.target, question.body.list()));
        const auto failure = failures.next(call.method);
        // `Amended` needs the real reply to change, so the method still runs. With any other
        // failure the world and `call.reply` stay as they were after `receive`.
        const bool carriedOut = !failure || failure->kind == Failure::Kind::Amended;
        if (carriedOut) {
            call.reply = Methods::carryOut(world, call);
            if (failure) {
                call.reply = amended(call.reply, failure->value.record());
            }
        } else if (failInTransit(*failure, response)) {
            return;
        }
        // Of the failures not carried out, only `Reply` and `Fault` get this far. A `Reply` of
        // null goes out as a result, while the absent reply that `carryOut` gives for an unknown
        // method becomes a fault.
        const Value& answer = carriedOut ? call.reply : failure->value;
        const bool faulted = carriedOut ? answer.isAbsent() : failure->kind == Failure::Kind::Fault;
        response.set_content(faulted ? answerPacket(question, kAmfFaultSuffix,
                                                    Record{{"code", "Server.Call.Failed"}})
                                     : answerPacket(question, kAmfResultSuffix, answer),
                             std::string(kAmfContentType));
    }

    void onGet(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request.target);
        // The order decides who wins: failure, redirect, document, picture, page. A document added
        // with `serve` therefore hides a picture of the same path, but not a redirect.
        if (const auto failure = failures.next(request.path)) {
            if (!failInTransit(*failure, response)) {
                response.set_content("<unexpected><set/><item/><game/></unexpected>", "text/xml");
            }
        } else if (redirects.contains(request.path)) {
            response.set_redirect(redirects[request.path]);
        } else if (world.documents.contains(request.path)) {
            response.set_content(world.documents[request.path], contentTypeOf(request.path));
        } else if (const auto picture = drawPicture(request.path)) {
            response.set_content(std::string(asText(*picture)), contentTypeOf(request.path));
        } else if (const auto page = visitPage(world, request.path, request.target)) {
            response.set_content(*page, "text/html; charset=utf-8");
        } else {
            response.status = kNotFound;
        }
    }

    static const char* contentTypeOf(std::string_view path) {
        if (path.ends_with(".png")) {
            return "image/png";
        }
        return path.ends_with(".xml") ? "text/xml" : kAnyBytes;
    }
};

DevPortal::DevPortal(int port)
    : server_(std::make_unique<Server>(port, std::make_unique<httplib::Server>(), "http")) {}

DevPortal::DevPortal(int port, const Certificate& certificate) {
    auto http = std::make_unique<httplib::SSLServer>(certificate.certificate.c_str(),
                                                     certificate.key.c_str());
    // Checked before `Server` is made, as that binds the port and starts to listen; false when the
    // certificate or the key cannot be loaded.
    if (!http->is_valid()) {
        throw FatalError("cannot read the certificate " + certificate.certificate.string());
    }
    server_ = std::make_unique<Server>(port, std::move(http), "https");
}

// Defined here because `unique_ptr` needs the complete `Server` to delete it.
DevPortal::~DevPortal() = default;

std::string DevPortal::origin() const {
    return server_->world.origin;
}

std::string DevPortal::gatewayUrl() const {
    return origin() + kGatewayPath;
}

std::string DevPortal::settingsJson() const {
    return settingsFor(server_->world, server_->methods);
}

void DevPortal::writeSetup(const std::filesystem::path& folder) const {
    write(folder / "overlay/xml/default.xml", gameSettingsDocument(server_->world),
          FileAccess::Usual);
    // Last, so that a script can wait for this file alone.
    write(folder / "settings.json", settingsJson(), FileAccess::OwnerOnly);
}

void DevPortal::fail(std::string_view target, Failure failure, int times) {
    const std::scoped_lock lock(server_->mutex);
    server_->failures.add(target, std::move(failure), times);
}

void DevPortal::failAtRandom(std::uint64_t seed, double share) {
    const std::scoped_lock lock(server_->mutex);
    server_->failures.addRandom(seed, share);
}

void DevPortal::heal() {
    const std::scoped_lock lock(server_->mutex);
    // A fresh object drops the plans, the random share and the dice together.
    server_->failures = {};
}

void DevPortal::serve(std::string_view path, std::string content) {
    const std::scoped_lock lock(server_->mutex);
    server_->world.documents[std::string(path)] = std::move(content);
}

void DevPortal::redirect(std::string_view path, std::string address) {
    const std::scoped_lock lock(server_->mutex);
    server_->redirects[std::string(path)] = std::move(address);
}

std::vector<Call> DevPortal::calls(std::string_view method) const {
    const std::scoped_lock lock(server_->mutex);
    // Copied under the lock, so the caller's list stays still while handlers append to the real
    // one.
    std::vector<Call> calls = server_->calls;
    std::erase_if(calls,
                  [&](const Call& call) { return !method.empty() && call.method != method; });
    return calls;
}

std::vector<std::string> DevPortal::requests() const {
    const std::scoped_lock lock(server_->mutex);
    return server_->requests;
}

std::string DevPortal::openSession(std::string_view nickname) {
    const std::scoped_lock lock(server_->mutex);
    Player* player = server_->world.findPlayer(nickname);
    return player ? server_->world.openSession(*player) : "";
}

void DevPortal::bindHash(std::string_view hash, std::string_view nickname) {
    const std::scoped_lock lock(server_->mutex);
    if (Player* player = server_->world.findPlayer(nickname)) {
        // Keeps the pointer itself, as `visitPage` does, so a player must not move in memory while
        // a hash is bound to it.
        server_->world.hashes[std::string(hash)] = player;
    }
}

void DevPortal::endSessions() {
    const std::scoped_lock lock(server_->mutex);
    // Leaves `hashes` alone: a client hash bound earlier stays bound.
    server_->world.sessions.clear();
}

}  // namespace dev_portal
