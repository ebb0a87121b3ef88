/*
 * Answers for advertising networks and game portals according to one OutsideBehaviour per run. The
 * clients share the base StandIn, whose request() records the operation and says whether it could
 * be made; its longer form also schedules the answer. A client turns that result into what its own
 * interface promises: a returned bool, a callback, or nothing. A failed request is still recorded,
 * but its scheduled answer never comes, so the caller has to act on the immediate result.
 */
#include "pilot/stand_ins/outside_clients.h"

#include "pilot/effects.h"
#include "platform/core/scheduler.h"
#include "platform/display/sprite.h"
#include "platform/services/ad_networks.h"
#include "platform/services/outside_portals.h"
#include "platform/services/services.h"

using namespace platform;

namespace pilot {
namespace {

// Looked up at each use and not kept by the clients, so that a change during the run counts from
// the next use on.
const OutsideBehaviour& behaviour() {
    return perRun<OutsideBehaviour>();
}

template <class Client>
class StandIn : public Client {
public:
    explicit StandIn(std::string name) : name_(std::move(name)) {}

    void allowHosts(const std::vector<std::string>& hosts) override {
        // The result is dropped, as this operation has no way to report a failure.
        request("allowHosts", List(hosts.begin(), hosts.end()));
    }

protected:
    /// Records the request, and answers whether it could be made.
    bool request(const char* operation, List arguments = {}) const {
        // The client's name keeps equal operations apart: connect is recorded as
        // "kongregate.connect" or "mindjolt.connect".
        recordCall("native", name_ + "." + operation, std::move(arguments));
        return behaviour().works;
    }

    /// The same, for a request that is answered later if it could be made.
    template <class Answer>
    bool request(const char* operation, List arguments, Answer answer) {
        const bool made = request(operation, std::move(arguments));
        if (made) {
            // The delay is read when the request is made, so a later change of answerMs does not
            // move an answer that is already on its way.
            scheduler().after(behaviour().answerMs, {this, std::move(answer)});
        }
        return made;
    }

private:
    std::string name_;
};

class MochiAds final : public StandIn<MochiAdsClient> {
public:
    MochiAds() : StandIn("mochiads") {}

    void showPreGameAd(const Record& options, std::shared_ptr<Sprite> /*container*/,
                       Callbacks callbacks) override {
        // Whether there is an advertisement is settled here, at the request, and not when it ends.
        const auto end = behaviour().hasAd ? callbacks.finished : callbacks.skipped;
        // With the default settings, started is called before this method returns, and finished
        // 1000 ms later. Without an advertisement, skipped takes the place of finished, but
        // started is still called. If the request fails, failed is the only callback.
        if (request("showPreGameAd", List{Value(options)}, end)) {
            callbacks.started();
        } else {
            callbacks.failed();
        }
    }
};

class Intergi final : public StandIn<IntergiClient> {
public:
    Intergi() : StandIn("intergi") {}

    void initialise(std::string_view gameId, std::string_view tag) override {
        request("initialise", {gameId, tag});
    }

    bool showAd(std::shared_ptr<Sprite> /*container*/, double width, double height,
                std::string_view loadingText, Callback<bool> done) override {
        // Here hasAd is read when the answer falls due, so a change during the wait still counts.
        // A false result means that done will not be called.
        return request("showAd", {width, height, loadingText}, [done] { done(behaviour().hasAd); });
    }
};

class Kongregate final : public StandIn<KongregateClient> {
public:
    Kongregate() : StandIn("kongregate") {}

    // A failure leaves no trace for the game here, only the record.
    void connect() override { request("connect"); }

    bool submitStatistic(std::string_view name, double value) override {
        return request("submitStatistic", {name, value});
    }
};

class MindJolt final : public StandIn<MindJoltClient> {
public:
    MindJolt() : StandIn("mindjolt") {}

    void connect(std::string_view id, std::shared_ptr<Sprite> /*container*/) override {
        request("connect", {id});
    }

    bool submitScore(double score, const std::optional<std::string>& board,
                     Callback<> handled) override {
        // The caller gets either true and a later call of handled, or false and no call.
        return request("submitScore", {score, board}, handled);
    }

    bool showPreGameAd(std::shared_ptr<Sprite> /*container*/, Callback<> finished) override {
        return request("showPreGameAd", {}, finished);
    }
};

class Newgrounds final : public StandIn<NewgroundsClient> {
public:
    Newgrounds() : StandIn("newgrounds") {}

    void connect(std::string_view /*address*/, const Record& /*launchParameters*/,
                 std::string_view id, std::string_view /*encryptionKey*/) override {
        // The address and the launch parameters are left out of the record as well as the key.
        request("connect", {id});
    }

    // Gives a new, empty sprite each time, with a name to find it by. This is no request: it is
    // not recorded, and it succeeds even when works is false.
    std::shared_ptr<DisplayObject> createMedalPopup() override {
        auto popup = std::make_shared<Sprite>();
        popup->name = "medal_popup";
        return popup;
    }

    bool sendScore(std::string_view board, double score) override {
        return request("sendScore", {board, score});
    }

    bool unlockMedal(std::string_view name) override { return request("unlockMedal", {name}); }
};

class Kizi final : public StandIn<KiziClient> {
public:
    Kizi() : StandIn("kizi") {}

    void setContext(std::string_view gameName, std::string_view /*encryptionKey*/) override {
        request("setContext", {gameName});
    }

    void connect(std::string_view /*address*/, const Record& /*launchParameters*/, int /*logLevel*/,
                 Callback<bool> done) override {
        // Calls done exactly once for each request: with true after answerMs, or with false before
        // connect() returns. The lambda holds its own copy, which leaves done usable in the
        // failure branch.
        if (!request("connect", {}, [done] { done(true); })) {
            done(false);
        }
    }

    void reportScore(std::string_view name, double score) override {
        request("reportScore", {name, score});
    }
};

}  // namespace

void provideOutsideClients() {
    provide<MochiAdsClient>(std::make_shared<MochiAds>());
    provide<IntergiClient>(std::make_shared<Intergi>());
    provide<KongregateClient>(std::make_shared<Kongregate>());
    provide<MindJoltClient>(std::make_shared<MindJolt>());
    provide<NewgroundsClient>(std::make_shared<Newgrounds>());
    provide<KiziClient>(std::make_shared<Kizi>());
}

}  // namespace pilot
