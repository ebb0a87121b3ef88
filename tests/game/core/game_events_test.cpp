#include "game/core/events/game_events.h"

#include <optional>
#include <stdexcept>

#include <gmock/gmock.h>

using namespace platform;

namespace game {
namespace {

/// Keeps a copy of the last event it hears, as a listener is told to.
struct Keeper : Object {
    std::optional<GameEvents> kept;
    void onEvent(const GameEvents& event) { kept.emplace(event); }
};

TEST(GameEvents, ACopyKeptByAListenerOutlivesTheSetItCameFrom) {
    EventDispatcher dispatcher;
    Keeper keeper;
    dispatcher.addEventListener(GameEvents::UPDATE_SCORE, &keeper, &Keeper::onEvent);
    // The set is a temporary of the raiser, as every raiser writes it.
    dispatcher.dispatchEvent(GameEvents(
        GameEvents::UPDATE_SCORE, std::make_shared<PropertySet>(List{PropsIDs::SCORE, "120"})));
    ASSERT_TRUE(keeper.kept);
    EXPECT_EQ(keeper.kept->Properties().GetString(PropsIDs::SCORE), "120");
    EXPECT_EQ(GameEvents(GameEvents::GATE_FINISH).Properties().ToString(), "{ }");
}

TEST(GameEvents, ANullSetIsRefused) {
    EXPECT_THAT(
        [] { GameEvents(GameEvents::GATE_FINISH, nullptr); },
        testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("properties in null")));
}

}  // namespace
}  // namespace game
