#pragma once

#include <memory>

#include "platform/display/stage.h"
#include "platform/tween/juggler.h"

namespace platform {

/// The game's own stage, stretched over a viewport of the screen, with its frame clock and juggler.
/// Its objects hear `TouchEvent`s. The one made last is shown, for as long as someone holds it.
class Renderer final : public EventDispatcher {
public:
    /// One of the two is raised soon after construction, never inside it.
    static constexpr std::string_view CONTEXT_CREATE = "context_create";
    static constexpr std::string_view CONTEXT_ERROR = "context_error";

    /// `root` is put on the stage just before the first CONTEXT_CREATE.
    explicit Renderer(std::shared_ptr<DisplayObject> root);

    /// The renderer that is shown, or null when there is none, so every caller checks. The rule for
    /// every accessor that can find nothing: one that answers with a pointer may answer null and
    /// its callers check; one that answers with a reference throws `std::logic_error` instead.
    static Renderer* current();
    /// The renderer that is shown, for code that runs only once there is one, such as a game.
    /// Throws `std::logic_error` when there is none.
    static Renderer& shown();

    /// In screen pixels; the whole screen at first.
    Rect viewport;

    Stage& stage() const { return *stage_; }
    Juggler& juggler() { return juggler_; }
    /// Screen pixels to a point of the stage.
    double contentScaleFactor() const;

    /// Frames, juggler steps and new touches come only between `start` and `stop`.
    void start() { started_ = true; }
    void stop() { started_ = false; }
    bool started() const { return started_; }
    bool hasContext() const { return hasContext_; }

    /// The stage as it looks now, over its own colour, at its own size.
    std::shared_ptr<Bitmap> snapshot() const;

    /// Makes the context, or makes it anew after the host has lost it.
    void createContext();
    /// One frame: the stage's ENTER_FRAME, then the juggler.
    void advance(double seconds);

private:
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<DisplayObject> root_;
    Juggler juggler_;
    bool started_ = false;
    bool hasContext_ = false;
};

}  // namespace platform
