/*
 * Shows amounts of money as short-lived text fields in the global container. `show` adds a field
 * and remembers its starting height; each timer tick then raises it, fades it and at last disposes
 * of it. Clearing the game drops those still in flight.
 */
#include "game/view/floating_texts.h"

#include <fmt/core.h>

#include "game/core/events/game_events.h"
#include "game/data/game_proxy.h"
#include "game/data/global.h"
#include "game/view/game_text.h"

using namespace platform;

namespace game {

namespace {

constexpr double kWidth = 120;
constexpr double kHeight = 80;
constexpr double kFontSize = 30;
constexpr Filter kShadow{.distance = 1, .angle = 0, .blur = 1};
/// From a point of the board to the text's corner among the screens.
constexpr Point kOffset{50, 135};

constexpr double kRisePerTick = 2;
constexpr double kRiseBeforeFading = 15;
constexpr double kFadePerTick = 0.025;

}  // namespace

FloatingTexts::FloatingTexts() {
    EventDispatcher& events = gameProxy().dispatcher;
    events.addEventListener(GameEvents::GAME_TIMER_TICK, this, &FloatingTexts::onTick);
    events.addEventListener(GameEvents::CLEAR_GAME, this, &FloatingTexts::clear);
}

void FloatingTexts::show(int amount, Point point, std::string_view prefix) {
    if (amount == 0) {
        return;
    }
    // An amount of 50 with the prefix "+" reads "+50 $". A negative amount brings its own minus
    // sign.
    const auto field = global().container->add<TextField>(
        kWidth, kHeight, fmt::format("{}{} $", prefix, amount), gameTextFormat(kFontSize));
    field->wordWrap = false;
    field->autoScale = true;
    field->filters = {kShadow};
    field->touchable = false;
    field->setPosition(point + kOffset);
    texts_.push_back({field, field->y});
}

void FloatingTexts::onTick() {
    for (const auto& [field, startY] : texts_) {
        field->y -= kRisePerTick;
        // At 2 a tick, the eighth tick reaches 16 and begins the fade, which takes about 40 ticks
        // from full opacity.
        if (startY - field->y > kRiseBeforeFading) {
            field->alpha -= kFadePerTick;
        }
        if (field->alpha <= 0) {
            field->dispose();
        }
    }
    // Erasing inside the loop would invalidate its iteration, so finished texts go afterwards.
    std::erase_if(texts_, [](const Text& text) { return text.field->disposed(); });
}

void FloatingTexts::clear() {
    for (const Text& text : std::exchange(texts_, {})) {
        text.field->dispose();
    }
}

}  // namespace game
