#pragma once

#include <pugixml.hpp>

#include "platform/display/display_object.h"
#include "platform/tween/juggler.h"

namespace platform {

/// A burst of particles around its own origin. It moves only while a juggler advances it, takes no
/// touches and has no size.
class ParticleSystem final : public DisplayObject, public Animatable {
public:
    /// `description` is a `<particles>` element; docs/assets.md gives its form.
    ParticleSystem(pugi::xml_node description, Texture texture);

    /// Emits for that long.
    void start(double seconds);
    /// Ends the emission; the particles in the air live on.
    void stop();
    int numParticles() const;

    void advanceTime(double seconds) override;
    Rect localBounds() const override { return {}; }

protected:
    void draw(DrawList& list, const DrawState& state) const override;
};

}  // namespace platform
