/*
 * Defines the event that carries an API message to the game's listeners, along with the type names
 * they register for. A listener is matched by the text of the type, so the constants serve both
 * the side that raises an event and the side that waits for it. Each event owns its message,
 * whether copied from an existing one or made from the type alone.
 */
#pragma once

#include <string_view>

#include "platform/core/events.h"
#include "portal_api/classes/tavrolin_api_message.h"

namespace portal_api {

/// What the API raises to the game. Its payload is the value of its message.
class TavrolinApiEvent : public platform::Event {
public:
    // The endings tell the events apart: ON_CHANGE reports a changed setting or state, ON_DATA the
    // arrival of content, and DONE or CANCELED the end of a request. The send and rate requests
    // can end either way, so a game that waits for one should listen for both names. The two view
    // requests have only DONE.
    static constexpr std::string_view API_INITIALISED = "event_api_initialised";
    static constexpr std::string_view LANGUAGE_ON_CHANGE = "event_language_on_change";
    static constexpr std::string_view MUSIC_ON_CHANGE = "event_music_on_change";
    static constexpr std::string_view SOUND_ON_CHANGE = "event_sound_on_change";
    static constexpr std::string_view MEDALS_ON_CHANGE = "event_medals_on_change";
    static constexpr std::string_view CURRENT_SET_ON_DATA = "event_current_set_on_data";
    static constexpr std::string_view CURRENT_LEVEL_ON_DATA = "event_current_level_on_data";
    static constexpr std::string_view CURRENT_AVATAR_ON_DATA = "event_current_avatar_on_data";
    static constexpr std::string_view CURRENT_CHALLENGE_ON_DATA = "event_current_challenge_on_data";
    static constexpr std::string_view MEDALS_ON_DATA = "event_medals_on_data";
    static constexpr std::string_view SEND_AVATAR_DONE = "event_send_avatar_done";
    static constexpr std::string_view SEND_AVATAR_CANCELED = "event_send_avatar_canceled";
    static constexpr std::string_view SEND_SET_DONE = "event_send_set_done";
    static constexpr std::string_view SEND_SET_CANCELED = "event_send_set_canceled";
    static constexpr std::string_view SEND_GALLERY_DONE = "event_send_gallery_done";
    static constexpr std::string_view SEND_GALLERY_CANCELED = "event_send_gallery_canceled";
    static constexpr std::string_view SEND_LEVEL_DONE = "event_send_level_done";
    static constexpr std::string_view SEND_LEVEL_CANCELED = "event_send_level_canceled";
    static constexpr std::string_view RATE_LEVEL_DONE = "event_rate_level_done";
    static constexpr std::string_view RATE_LEVEL_CANCELED = "event_rate_level_canceled";
    static constexpr std::string_view SEND_SCORE_DONE = "event_send_score_done";
    static constexpr std::string_view SEND_SCORE_CANCELED = "event_send_score_canceled";
    static constexpr std::string_view VIEW_SCORE_DONE = "event_view_score_done";
    static constexpr std::string_view VIEW_MEDALS_DONE = "event_view_medals_done";
    static constexpr std::string_view PAUSE_OFF = "event_pause_off";
    static constexpr std::string_view PAUSE_ON = "event_pause_on";
    static constexpr std::string_view ERROR = "event_error";

    /// An event named after the message, for the game.
    explicit TavrolinApiEvent(const TavrolinApiMessage& message)
        : TavrolinApiEvent(message.event(), message) {}
    // The type is given separately, so it may differ from message.event(). The constructor above
    // passes its message by const reference, so a copy is moved in here and the caller's message
    // stays intact.
    TavrolinApiEvent(std::string_view type, TavrolinApiMessage message)
        : Event(type), message_(std::move(message)) {}
    /// An announcement with a free value and a plain message of the same name.
    explicit TavrolinApiEvent(std::string_view type, platform::Value value = {})
        : Event(type, std::move(value)), message_(type) {}

    // The reference points into this event. It must not outlive the event, and it shows the new
    // content after setMessage().
    const TavrolinApiMessage& message() const { return message_; }
    // Replaces the message alone. The event's type stays as constructed, even if the new message
    // is named after another event.
    void setMessage(TavrolinApiMessage message) { message_ = std::move(message); }
    using Event::setValue;
    // The two flags are fixed text and are not read from the event. For PAUSE_ON the result is
    // [TavrolinApiEvent type="event_pause_on" bubbles=false cancelable=false], without message or
    // payload.
    std::string toString() const {
        return "[TavrolinApiEvent type=\"" + type() + "\" bubbles=false cancelable=false]";
    }

private:
    TavrolinApiMessage message_;
};

}  // namespace portal_api
