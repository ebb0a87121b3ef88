#include "platform/core/events.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Ear : Object {
    void first() { heard += "1"; }
    void second(const Event& event) { heard += event.value().toTextOr("2"); }
    std::string heard;
};

TEST(EventDispatcher, CallsListenersInOrderAndEachOnce) {
    EventDispatcher bus;
    Ear ear;
    bus.addEventListener("ping", &ear, &Ear::first);
    bus.addEventListener("ping", &ear, &Ear::second);
    bus.addEventListener("ping", &ear, &Ear::first);
    bus.addEventListener(
        "ping", &ear, [&] { ear.heard += "!"; }, 1);

    bus.dispatchEvent("ping", "b");
    bus.removeEventListener("ping", &ear, &Ear::first);
    bus.dispatchEvent("ping");

    EXPECT_EQ(ear.heard, "!1b!2");
}

TEST(EventDispatcher, DeliversToASnapshotLessTheOwnersThatAreGone) {
    EventDispatcher bus;
    Ear ear;
    auto doomed = std::make_unique<Ear>();
    bus.addEventListener("ping", &ear, [&] {
        bus.removeEventListener("ping", &ear, &Ear::first);
        bus.addEventListener("ping", &ear, &Ear::second);
        doomed.reset();
    });
    bus.addEventListener("ping", &ear, &Ear::first);
    bus.addEventListener("ping", doomed.get(), [] { FAIL(); });

    bus.dispatchEvent("ping");

    EXPECT_EQ(ear.heard, "1");
}

TEST(EventDispatcher, KeepsOwnerAndDispatcherAliveWhileAHandlerRuns) {
    auto bus = std::make_shared<EventDispatcher>();
    auto ear = std::make_shared<Ear>();
    const std::weak_ptr<Ear> watched = ear;
    bus->addEventListener("ping", ear.get(), [&] {
        bus->dispose();
        bus.reset();
        ear.reset();
        EXPECT_FALSE(watched.expired());
    });

    bus->dispatchEvent("ping");

    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace platform
