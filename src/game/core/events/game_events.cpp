/*
 * Builds an event around a shared property set, refusing null so that `Properties()` can
 * dereference it unchecked.
 */
#include "game/core/events/game_events.h"

#include <stdexcept>

namespace game {

GameEvents::GameEvents(std::string_view type, std::shared_ptr<const IPropertySet> properties)
    : Event(type), properties_(std::move(properties)) {
    if (!properties_) {
        throw std::invalid_argument("properties in null");
    }
}

}  // namespace game
