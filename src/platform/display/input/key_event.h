#pragma once

#include "platform/core/events.h"

namespace platform {

/// The keys, and the short cuts, that edit text or move the focus.
enum class Key {
    Tab,
    Enter,
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste
};

/// Bubbles from the object that has the focus, or is raised on the runtime's stage when none has.
class KeyEvent final : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "key_down";
    /// Raised as a plain `Event` whose value is the typed text.
    static constexpr std::string_view TEXT_INPUT = "text_input";

    KeyEvent(Key key, bool shift) : Event(KEY_DOWN, {}, true), key_(key), shift_(shift) {}

    Key key() const { return key_; }
    bool shift() const { return shift_; }

private:
    Key key_;
    bool shift_;
};

}  // namespace platform
