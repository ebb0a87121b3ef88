/*
 * Checks how the facade passes notifications to mediators and finds proxies by name and type. The
 * listeners of a test all append to one string, so comparing that string shows who heard what,
 * with which body and in which order.
 */
#include "platform/mvc/facade.h"

#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/core/run.h"

namespace platform {
namespace {

constexpr std::string_view kStart = "start";
constexpr std::string_view kStop = "stop";

/// Writes down what it hears, and can act on it through `onHearing`.
class Listener final : public Mediator {
public:
    // The string is kept by reference, so it has to exist whenever a notification arrives.
    Listener(std::string mark, std::vector<std::string_view> interests, std::string& heard)
        : mark_(std::move(mark)), interests_(std::move(interests)), heard_(heard) {}

    std::vector<std::string_view> listNotificationInterests() const override { return interests_; }

    void handleNotification(const Notification& notification) override {
        heard_ += mark_ + ":" + std::string(notification.name);
        // A body is read as an int, so a test that sends one must send an int: 5 with "start"
        // makes the listener "b" add "b:start=5 ".
        if (notification.body.has_value()) {
            heard_ += "=" + std::to_string(notification.bodyAs<int>());
        }
        heard_ += " ";
        if (onHearing) {
            // The action is taken out before it is called, so it runs once, even if it sends a
            // notification that comes back here.
            std::exchange(onHearing, nullptr)();
        }
    }

    std::function<void()> onHearing;

private:
    std::string mark_;
    std::vector<std::string_view> interests_;
    std::string& heard_;
};

struct Score final : Proxy {
    int points = 0;
};
struct Names final : Proxy {};

class FacadeTest : public testing::Test {
protected:
    std::shared_ptr<Listener> listener(std::string mark, std::vector<std::string_view> interests) {
        return std::make_shared<Listener>(std::move(mark), std::move(interests), heard);
    }

    platform::Run run;
    std::string heard;
};

TEST_F(FacadeTest, TellsTheInterestedMediatorsAtOnceInTheOrderOfRegistration) {
    facade().registerMediator("b", listener("b", {kStart, kStop}));
    facade().registerMediator("a", listener("a", {kStart}));
    // The name is taken, so this one hears nothing.
    facade().registerMediator("b", listener("c", {kStart, kStop}));

    facade().sendNotification(kStart, 5);
    // The exchange empties the string, so the next check sees only what is heard later.
    EXPECT_EQ(std::exchange(heard, ""), "b:start=5 a:start=5 ");
    facade().sendNotification(kStop);
    // No listener names this notification, so it leaves no trace in the string.
    facade().sendNotification("unheard");
    EXPECT_EQ(heard, "b:stop ");
}

TEST_F(FacadeTest, AMediatorRegisteredWhileOneIsHandledHearsOnlyTheNextNotification) {
    const auto first = listener("first", {kStart});
    // This runs while the first "start" is still being handed out, so "late" is registered before
    // sendNotification returns and must still miss that round.
    first->onHearing = [this] { facade().registerMediator("late", listener("late", {kStart})); };
    facade().registerMediator("first", first);

    facade().sendNotification(kStart);
    EXPECT_EQ(std::exchange(heard, ""), "first:start ");
    facade().sendNotification(kStart);
    EXPECT_EQ(heard, "first:start late:start ");
}

TEST_F(FacadeTest, AProxyIsFoundByNameAndTypeAndCanBeReplaced) {
    auto score = std::make_shared<Score>();
    score->points = 3;
    facade().registerProxy("score", score);

    EXPECT_EQ(facade().retrieveProxy<Score>("score")->points, 3);
    // A proxy of another type under the right name gives null, just like an unknown name.
    EXPECT_EQ(facade().retrieveProxy<Names>("score"), nullptr);
    EXPECT_EQ(facade().retrieveProxy<Score>("other"), nullptr);

    facade().registerProxy("score", std::make_shared<Score>());
    EXPECT_EQ(facade().retrieveProxy<Score>("score")->points, 0);
}

}  // namespace
}  // namespace platform
