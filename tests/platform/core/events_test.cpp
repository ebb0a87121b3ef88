/*
 * Pins down whom an event dispatcher calls, in what order, and what happens when handlers or
 * owners change things while it runs. Listeners write what they hear into a text or a list, so one
 * comparison checks both the calls and their order. A listener is known by event name, owner and
 * method, and it ends with its owner, even if a new owner later takes the same address.
 */
#include "platform/core/events.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Ear : Object {
    void first() { heard += "1"; }
    // The fallback "2" shows that the event came without a value; otherwise the value itself is
    // heard.
    void second(const Event& event) { heard += event.value().toTextOr("2"); }
    std::string heard;
};

TEST(EventDispatcher, CallsListenersInOrderAndEachOnce) {
    EventDispatcher bus;
    Ear ear;
    bus.addEventListener("ping", &ear, &Ear::first);
    bus.addEventListener("ping", &ear, &Ear::second);
    bus.addEventListener("ping", &ear, &Ear::first);
    // Priority 1 puts this one ahead of those added before it. The first dispatch gives "!1b", as
    // the repeated listener is heard once. A single removal takes that listener away, and the
    // second dispatch, without a value, adds "!2".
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
    // Runs first and changes the list under way. The removed listener is still called and the
    // added one is not, which gives "1"; the listener whose owner is destroyed here must not be
    // called at all.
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

/// Enough listeners that the dispatcher forgets the stale ones several times on the way.
TEST(EventDispatcher, KeepsOrderAndCountsATwiceAddedListenerOnceThroughManyChanges) {
    constexpr int kEars = 100;
    struct Numbered : Object {
        Numbered(int number, std::vector<int>& heard) : number(number), heard(heard) {}
        void hear() { heard.push_back(number); }
        int number;
        std::vector<int>& heard;
    };
    EventDispatcher bus;
    std::vector<int> heard;
    std::vector<std::unique_ptr<Numbered>> ears;
    for (int number = 0; number < kEars; ++number) {
        ears.push_back(std::make_unique<Numbered>(number, heard));
        bus.addEventListener("ping", ears.back().get(), &Numbered::hear);
    }
    for (int number = 0; number < kEars; number += 2) {
        bus.removeEventListener("ping", ears[number].get(), &Numbered::hear);
    }
    // The new object is made before the old one is destroyed, so it has another address and counts
    // as a new listener. In the loop below 3, 5 and so on up to 99 are still registered and keep
    // their places, while 0, 1, 2, 4 and the other even ones go to the end in the order of the
    // loop.
    ears[1] = std::make_unique<Numbered>(1, heard);
    for (const auto& ear : ears) {
        bus.addEventListener("ping", ear.get(), &Numbered::hear);
    }

    bus.dispatchEvent("ping");

    std::vector<int> expected;
    for (int number = 3; number < kEars; number += 2) {
        expected.push_back(number);
    }
    expected.insert(expected.end(), {0, 1});
    for (int number = 2; number < kEars; number += 2) {
        expected.push_back(number);
    }
    EXPECT_EQ(heard, expected) << "the odd ones kept their places, and the new first one and the "
                                  "even ones came at the end";
}

TEST(EventDispatcher, KeepsOwnerAndDispatcherAliveWhileAHandlerRuns) {
    auto bus = std::make_shared<EventDispatcher>();
    auto ear = std::make_shared<Ear>();
    // Watches the owner without keeping it alive. The handler drops the last references of the
    // test, so what keeps the owner until the handler returns is the dispatcher, and afterwards
    // nothing may.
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

TEST(EventDispatcher, AnOwnerAtTheAddressOfOneThatIsGoneListensAfresh) {
    EventDispatcher bus;
    std::optional<Ear> ear;
    ear.emplace();
    // The optional reuses its own storage, so the second object stands where the first stood; the
    // assertion below makes sure of this premise.
    const Ear* address = &*ear;
    bus.addEventListener("ping", &*ear, &Ear::first);
    bus.addEventListener("pong", &*ear, &Ear::first);
    ear.reset();
    ear.emplace();
    ASSERT_EQ(&*ear, address);

    bus.addEventListener("ping", &*ear, &Ear::first);
    bus.dispatchEvent("ping");
    bus.dispatchEvent("pong");
    EXPECT_EQ(ear->heard, "1") << "not taken for a listener added twice, nor heir to the other";
    bus.removeEventListener("ping", &*ear, &Ear::first);
    EXPECT_FALSE(bus.hasEventListener("ping"));
}

}  // namespace
}  // namespace platform
