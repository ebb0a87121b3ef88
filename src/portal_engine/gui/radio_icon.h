#pragma once

#include <memory>
#include <string_view>

#include "platform/display/movie_clip.h"

namespace portal_engine {

struct RadioIconEvent {
    /// The value is the new state.
    static constexpr std::string_view ON_CHANGE = "on_change";
};

/// A switch over a skin clip with the frames `CHECKED` and `UNCHECKED`; a click flips it.
class RadioIcon : public platform::EventDispatcher {
public:
    static constexpr std::string_view CHECKED = "checked";
    static constexpr std::string_view UNCHECKED = "unchecked";

    explicit RadioIcon(std::shared_ptr<platform::MovieClip> skin, bool checked = true);

    bool checked() const { return checked_; }
    /// Raises `RadioIconEvent::ON_CHANGE`, also when nothing changes.
    void setChecked(bool checked);

protected:
    /// Takes on a state that was set elsewhere. It raises nothing, so no echo arises.
    void show(bool checked);
    /// Shows the flag that the event carries.
    void follow(const platform::Event& event) { show(event.value().toFlag()); }

private:
    std::shared_ptr<platform::MovieClip> skin_;
    bool checked_ = false;
};

/// Switches the portal's music, and follows it.
class RadioIconMusic final : public RadioIcon {
public:
    explicit RadioIconMusic(std::shared_ptr<platform::MovieClip> skin);
};

/// Switches the portal's sound, and follows it.
class RadioIconSound final : public RadioIcon {
public:
    explicit RadioIconSound(std::shared_ptr<platform::MovieClip> skin);
};

/// Switches the full screen, and follows it.
class RadioIconFullScreen final : public RadioIcon {
public:
    explicit RadioIconFullScreen(std::shared_ptr<platform::MovieClip> skin);
};

}  // namespace portal_engine
