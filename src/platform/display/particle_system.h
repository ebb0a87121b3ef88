#pragma once

#include <vector>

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

    /// Emits for that long from now; the particles in the air live on after it.
    void start(double seconds);
    int numParticles() const { return static_cast<int>(particles_.size()); }

    void advanceTime(double seconds) override;
    Rect localBounds() const override { return {}; }

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    /// A value from which each particle strays by up to `variance`, either way.
    struct Spread {
        double value = 0;
        double variance = 0;

        double pick() const;
    };

    struct Particle {
        double age = 0;
        double life = 0;
        Point origin;
        Point velocity;
        double startSize = 0;
        /// Radians a second.
        double spin = 0;
    };

    void emit(double age);

    Texture texture_;
    int capacity_;
    Spread life_;
    Spread originX_;
    Spread originY_;
    Spread speed_;
    Spread angle_;
    Spread spin_;
    Spread startSize_;
    double endSize_;
    Point gravity_;
    Color startColor_;
    Color endColor_;

    std::vector<Particle> particles_;
    double emissionLeft_ = 0;
    double untilNext_ = 0;
};

}  // namespace platform
