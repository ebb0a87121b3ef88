/*
 * Simulates and draws short-lived particles from an XML description. The constructor reads the
 * settings, start opens a period of emission, and advanceTime ages the particles, removes those
 * that are over and emits new ones. A particle keeps only its age and its starting values; draw
 * computes place, size, turn and colour from these, so nothing accumulates from step to step.
 * Emission is timed within a step, which keeps the stream even when frames are long.
 */
#include "platform/display/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/core/run.h"
#include "platform/display/raster/pixel_grid.h"

namespace platform {
namespace {

constexpr int kMaxCapacity = 2000;
constexpr double kMinLife = 0.01;

/// Apart from `chance()`, so that what is only shown never changes what is played.
struct ParticleChance {
    Random random;
};

// Text that does not parse as a colour gives white.
Color colorOf(pugi::xml_attribute attribute) {
    return parseColor(attribute.as_string()).value_or(Color{kWhite});
}

Rgb mixed(Rgb from, Rgb to, double share) {
    Rgb result = 0;
    // Blends blue, green and red separately so that no channel carries into the next. Halfway from
    // 0x00 to 0xFF is 127.5, which rounds to 0x80.
    for (const int shift : {0, 8, 16}) {
        const double level = std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share);
        result |= static_cast<Rgb>(std::lround(level)) << shift;
    }
    return result;
}

}  // namespace

double ParticleSystem::Spread::pick() const {
    // With a value of 10 and a variance of 2, a random number of 0.25 gives 10 + 2 * -0.5 = 9.
    return value + variance * (2 * perRun<ParticleChance>().random.next() - 1);
}

ParticleSystem::ParticleSystem(pugi::xml_node description, Texture texture)
    : texture_(std::move(texture)),
      capacity_(std::clamp(description.attribute("max").as_int(), 0, kMaxCapacity)) {
    // Pugixml reads a missing element or attribute as 0, so a description may leave out what it
    // does not need.
    const auto number = [&](const char* element, const char* attribute) {
        return description.child(element).attribute(attribute).as_double();
    };
    const auto spread = [&](const char* element) {
        return Spread{number(element, "value"), number(element, "variance")};
    };
    life_ = spread("life");
    speed_ = spread("speed");
    angle_ = spread("angle");
    spin_ = spread("spin");
    originX_ = {number("position", "x"), number("position", "varianceX")};
    originY_ = {number("position", "y"), number("position", "varianceY")};
    gravity_ = {number("gravity", "x"), number("gravity", "y")};
    startSize_ = {number("size", "start"), number("size", "variance")};
    endSize_ = number("size", "end");
    startColor_ = colorOf(description.child("color").attribute("start"));
    endColor_ = colorOf(description.child("color").attribute("end"));
    if (std::string_view(description.attribute("blend").as_string()) == "add") {
        blendMode = BlendMode::Add;
    }
    touchable = false;
}

void ParticleSystem::start(double seconds) {
    // Replaces what was left of an earlier start instead of adding to it; the first particle is
    // due at once.
    emissionLeft_ = seconds;
    untilNext_ = 0;
}

void ParticleSystem::advanceTime(double seconds) {
    // Ageing comes before emission, because new particles are made with the age that they have at
    // the end of this step.
    for (Particle& particle : particles_) {
        particle.age += seconds;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.life; });
    if (!(emissionLeft_ > 0) || capacity_ == 0) {
        return;
    }
    // Spreads the capacity over one average life: 100 particles living 2 seconds come 0.02 seconds
    // apart. The minimum keeps the interval above zero.
    const double interval = std::max(kMinLife, life_.value) / capacity_;
    const double emitting = std::min(seconds, emissionLeft_);
    // After a long pause, those that would be over by now are not made at all.
    untilNext_ = std::max(untilNext_, seconds - life_.value - std::abs(life_.variance));
    // A step of 0.05 with an interval of 0.02 makes particles at 0, 0.02 and 0.04, aged 0.05, 0.03
    // and 0.01. The next is then due at 0.06, which is 0.01 into the following step.
    for (int made = 0; untilNext_ < emitting && made < capacity_; ++made) {
        emit(seconds - untilNext_);
        untilNext_ += interval;
    }
    untilNext_ = std::max(0.0, untilNext_ - seconds);
    emissionLeft_ -= seconds;
}

void ParticleSystem::emit(double age) {
    const double life = life_.pick();
    // A particle whose picked life is already over, or that finds the system full, is dropped, yet
    // its turn in the stream is used up.
    if (!(age < life) || numParticles() >= capacity_) {
        return;
    }
    const double direction = angle_.pick() * kRadiansPerDegree;
    const double speed = speed_.pick();
    particles_.push_back({.age = age,
                          .life = life,
                          .origin = {originX_.pick(), originY_.pick()},
                          .velocity = {std::cos(direction) * speed, std::sin(direction) * speed},
                          .startSize = std::max(0.0, startSize_.pick()),
                          .spin = spin_.pick() * kRadiansPerDegree});
}

void ParticleSystem::draw(DrawList& list, const DrawState& state) const {
    if (!(texture_.width > 0)) {
        return;
    }
    const Matrix centring = Matrix::translation(-texture_.width / 2, -texture_.height / 2);
    for (const Particle& particle : particles_) {
        const double age = particle.age;
        const double progress = limited(age / particle.life, 0, 1);
        // The size is a width in the system's space; the height follows in the texture's
        // proportions.
        const double scale = std::lerp(particle.startSize, endSize_, progress) / texture_.width;
        const Point flown{(particle.velocity.x + gravity_.x * age / 2) * age,
                          (particle.velocity.y + gravity_.y * age / 2) * age};
        const Point place = particle.origin + flown;

        DrawState own = state;
        // The order matters: the texture is centred first so that it scales and spins about its
        // middle, and only then moved to its place.
        own.transform = centring.then(Matrix::scaling(scale, scale))
                            .then(Matrix::rotation(particle.spin * age))
                            .then(Matrix::translation(place.x, place.y))
                            .then(state.transform);
        own.alpha *= std::lerp(startColor_.alpha, endColor_.alpha, progress);
        drawTexture(list, own, texture_, mixed(startColor_.rgb, endColor_.rgb, progress));
    }
}

}  // namespace platform
