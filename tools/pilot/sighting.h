#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"

namespace pilot {

/// A visible display object and where it is on the screen. Good until the application next runs.
struct Sighting {
    platform::DisplayObject* object = nullptr;
    /// From the object's own space to the screen's pixels.
    platform::Matrix toScreen;
    /// What the screen's edges and the ancestors' clip rectangles leave of the screen.
    platform::Rect clip;
    /// Its own alpha times that of its ancestors.
    double alpha = 1;

    platform::Rect area() const { return toScreen.apply(object->localBounds()); }
    platform::Rect shownArea() const { return area().intersection(clip); }
    /// Whether a press at its centre would reach it, and not something in front of it.
    bool reachable() const;
};

/// The visible objects of both stages, back to front, on the screen or not.
std::vector<Sighting> visibleObjects();

/// The topmost visible object of that name that has some part on the screen.
std::optional<Sighting> findOnScreen(std::string_view name);

/// What a text field shows, so dots for a password. Nothing for any other object.
std::optional<std::string> shownText(const platform::DisplayObject& object);

}  // namespace pilot
