/*
 * Records what the portal API tells the game, as effects made of plain data. recordApiEvents adds
 * one listener for each listed event type; when an event arrives, record takes its message apart
 * and passes the value through describeApiValue. That function walks lists and records and turns
 * live objects into short descriptions. describeObject in turn calls it for the content of a
 * structure, so the two recurse into each other.
 */
#include "pilot/api_events.h"

#include "pilot/effects.h"
#include "platform/core/run.h"
#include "platform/display/display_object.h"
#include "platform/display/input/context_menu.h"
#include "portal_api/classes/tavrolin_api_internal_event.h"
#include "portal_api/tavrolin_api.h"
#include "portal_engine/modules/structure/prototype_structure.h"

using namespace platform;

namespace pilot {
namespace {

using ApiEvent = portal_api::TavrolinApiEvent;

// Listeners are added for these types alone; an event of a type that is not in the list leaves no
// effect.
constexpr std::string_view kEvents[] = {portal_api::TavrolinApiInternalEvent::INI_ENGINE_COMPLETED,
                                        ApiEvent::API_INITIALISED,
                                        ApiEvent::LANGUAGE_ON_CHANGE,
                                        ApiEvent::MUSIC_ON_CHANGE,
                                        ApiEvent::SOUND_ON_CHANGE,
                                        ApiEvent::MEDALS_ON_CHANGE,
                                        ApiEvent::CURRENT_SET_ON_DATA,
                                        ApiEvent::CURRENT_LEVEL_ON_DATA,
                                        ApiEvent::CURRENT_AVATAR_ON_DATA,
                                        ApiEvent::CURRENT_CHALLENGE_ON_DATA,
                                        ApiEvent::MEDALS_ON_DATA,
                                        ApiEvent::SEND_AVATAR_DONE,
                                        ApiEvent::SEND_AVATAR_CANCELED,
                                        ApiEvent::SEND_SET_DONE,
                                        ApiEvent::SEND_SET_CANCELED,
                                        ApiEvent::SEND_GALLERY_DONE,
                                        ApiEvent::SEND_GALLERY_CANCELED,
                                        ApiEvent::SEND_LEVEL_DONE,
                                        ApiEvent::SEND_LEVEL_CANCELED,
                                        ApiEvent::RATE_LEVEL_DONE,
                                        ApiEvent::RATE_LEVEL_CANCELED,
                                        ApiEvent::SEND_SCORE_DONE,
                                        ApiEvent::SEND_SCORE_CANCELED,
                                        ApiEvent::VIEW_SCORE_DONE,
                                        ApiEvent::VIEW_MEDALS_DONE,
                                        ApiEvent::PAUSE_OFF,
                                        ApiEvent::PAUSE_ON,
                                        ApiEvent::ERROR};

void record(const Event& event) {
    // The cast is to a reference, so it throws std::bad_cast for an event of another class.
    // Whatever is added to kEvents must therefore be raised as an ApiEvent.
    const auto& message = dynamic_cast<const ApiEvent&>(event).message();
    // The error id is noted with every event, not just with ERROR. The value is described at once,
    // while the event is being delivered, so the effect shows an object as it was at that moment.
    recordEffect("api_event", {{"name", message.event()},
                               {"value", describeApiValue(message.value())},
                               {"error", message.error_id()}});
}

// Tries the known classes in turn, and the first that fits decides. A handle that fits none still
// gives a record, with the class "Object", so the effect shows that there was an object.
Value describeObject(const Value& handle) {
    if (const auto shown = handle.as<DisplayObject>()) {
        return Record{{"class", shown->className()}, {"w", shown->width()}, {"h", shown->height()}};
    }
    if (const auto structure = handle.as<portal_engine::PrototypeStructure>()) {
        // A structure is replaced by what it holds and leaves no mark of its own class. Its
        // content may contain further objects, hence the way back through describeApiValue.
        return describeApiValue(structure->getObject());
    }
    if (const auto menu = handle.as<ContextMenu>()) {
        List captions;
        for (const auto& item : menu->items) {
            captions.emplace_back(item.caption);
        }
        return Record{{"class", "ContextMenu"}, {"items", captions}};
    }
    return Record{{"class", "Object"}};
}

}  // namespace

void recordApiEvents() {
    for (const std::string_view type : kEvents) {
        // The listener is added with the address of the current Run, so this has to be called
        // while there is one.
        portal_api::TavrolinApi::addEventListener(type, &Run::current(),
                                                  [](const Event& event) { record(event); });
    }
}

// Copies lists and records level by level, keeping order and keys, and exchanges the handles
// inside them. A list of the number 5 and a display object of 10 by 20 becomes 5 and a record with
// its class name, w 10 and h 20.
Value describeApiValue(const Value& value) {
    if (value.isList()) {
        List described;
        for (const Value& element : value.list()) {
            described.push_back(describeApiValue(element));
        }
        return described;
    }
    if (value.isRecord()) {
        Record described;
        for (const auto& [key, entry] : value.record()) {
            described.set(key, describeApiValue(entry));
        }
        return described;
    }
    if (value.kind() == Value::Kind::Handle) {
        return describeObject(value);
    }
    // An absent value becomes null, so its key or its place in a list is kept. Other plain values
    // pass unchanged.
    return value.isAbsent() ? Value(nullptr) : value;
}

}  // namespace pilot
