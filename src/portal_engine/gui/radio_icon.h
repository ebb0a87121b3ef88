#pragma once

#include <memory>
#include <string_view>

#include "platform/display/movie_clip.h"

namespace portal_engine {

struct RadioIconEvent {
    /// The value is the new state.
    static constexpr std::string_view ON_CHANGE = "on_change";
};

/// A switch over a skin clip with the frames `CHECKED` and `UNCHECKED`. From `iniEvents` on, a
/// click flips it.
class RadioIcon : public platform::EventDispatcher {
public:
    static constexpr std::string_view CHECKED = "checked";
    static constexpr std::string_view UNCHECKED = "unchecked";

    explicit RadioIcon(std::shared_ptr<platform::MovieClip> skin, bool checked = true);

    virtual void iniEvents();
    /// Drops those of a subclass too.
    void clearEvents();

    bool checked() const { return b_checked_; }
    /// Raises `RadioIconEvent::ON_CHANGE`, also when nothing changes.
    void setChecked(bool checked);

protected:
    /// Takes on a state that was set elsewhere. It raises nothing, so no echo arises.
    void show(bool checked);
    /// Shows the flag that the event carries.
    void follow(const platform::Event& event) { show(event.value().toFlag()); }

private:
    void iniSkin() { skin_->gotoAndStop(b_checked_ ? CHECKED : UNCHECKED); }

    std::shared_ptr<platform::MovieClip> skin_;
    bool b_checked_;
};

/// Switches the portal's music, and follows it.
class RadioIconMusic final : public RadioIcon {
public:
    explicit RadioIconMusic(std::shared_ptr<platform::MovieClip> skin);

    void iniEvents() override;
};

/// Switches the portal's sound, and follows it.
class RadioIconSound final : public RadioIcon {
public:
    explicit RadioIconSound(std::shared_ptr<platform::MovieClip> skin);

    void iniEvents() override;
};

/// Switches the full screen, and follows it.
class RadioIconFullScreen final : public RadioIcon {
public:
    explicit RadioIconFullScreen(std::shared_ptr<platform::MovieClip> skin);

    void iniEvents() override;
};

}  // namespace portal_engine
