/*
 * Finds what is visible by walking the display tree depth first, handing the transform, clip and
 * alpha down from parent to child. The list comes out in painting order, so `findOnScreen`
 * searches it from the end to get the topmost match.
 */
#include "pilot/sighting.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/display/input/input.h"
#include "platform/display/renderer.h"
#include "platform/display/runtime_stage.h"
#include "platform/display/text/input_field.h"

using namespace platform;

namespace pilot {
namespace {

void addDescendants(const Sighting& parent, std::vector<Sighting>& sightings) {
    const auto* sprite = dynamic_cast<const Sprite*>(parent.object);
    if (!sprite) {
        return;
    }
    // The clip is in the sprite's own coordinates and is mapped to the screen first. Intersecting
    // means that a nested clip can only narrow the area.
    const Rect clip = sprite->clipRect
                          ? parent.clip.intersection(parent.toScreen.apply(*sprite->clipRect))
                          : parent.clip;
    for (const auto& child : sprite->children()) {
        // A hidden child is left out with everything below it.
        if (child->shown()) {
            // The child's own transform applies before its parent's. Alphas multiply: 0.5 inside
            // 0.5 gives 0.25.
            const Sighting sighting{child.get(), child->transform().then(parent.toScreen), clip,
                                    parent.alpha * child->alpha};
            sightings.push_back(sighting);
            addDescendants(sighting, sightings);
        }
    }
}

}  // namespace

bool Sighting::reachable() const {
    const DisplayObject* hit = Input::objectAt(shownArea().center());
    // The hit may be a part inside the object, or a container around it that takes the press in
    // its place.
    return hit && (hit->isWithin(*object) || object->isWithin(*hit));
}

std::vector<Sighting> visibleObjects() {
    std::vector<Sighting> sightings;
    const Rect screen = runtimeStage().screen();
    if (const Renderer* renderer = Renderer::current()) {
        Stage& stage = renderer->stage();
        addDescendants({&stage, stage.toScreen(), screen.intersection(renderer->viewport)},
                       sightings);
    }
    // Added last because this stage lies over the other; with no renderer it is the only one
    // listed.
    addDescendants({&runtimeStage(), runtimeStage().toScreen(), screen}, sightings);
    return sightings;
}

std::optional<Sighting> findOnScreen(std::string_view name) {
    const auto sightings = visibleObjects();
    const auto found = std::find_if(sightings.rbegin(), sightings.rend(), [&](const auto& seen) {
        // An object clipped away entirely is passed over, so one of the same name further back can
        // still be found.
        return seen.object->name == name && !seen.shownArea().empty();
    });
    return found == sightings.rend() ? std::nullopt : std::optional(*found);
}

std::optional<std::string> shownText(const DisplayObject& object) {
    if (const auto* entry = dynamic_cast<const InputField*>(&object); entry && entry->masked) {
        // Counts code points, not bytes, so an "é" stored in two bytes gives one bullet.
        return encodeUtf8(std::u32string(decodeUtf8(entry->text()).size(), U'•'));
    }
    const auto* field = dynamic_cast<const TextField*>(&object);
    return field ? std::optional(field->text()) : std::nullopt;
}

}  // namespace pilot
