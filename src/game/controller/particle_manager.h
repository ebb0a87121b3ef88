#pragma once

#include "game/data/constants.h"
#include "game/view/unit.h"
#include "platform/core/run.h"
#include "platform/display/particle_system.h"

namespace game {

/// The particle bursts that mark new, transformed and poisoned units.
class ParticleManager final : public platform::Object {
public:
    explicit ParticleManager(platform::RunKey key);

    static ParticleManager& getInstance() { return platform::perRun<ParticleManager>(); }

    /// Starts a burst that follows the unit, and ends by itself. `kind` only names it.
    void addParticleOnObject(const Unit& unit,
                             std::string_view kind = Constants::TRANSFORM_PARTICLE);
    void clearParticles();

private:
    struct Burst {
        std::shared_ptr<platform::ParticleSystem> system;
        platform::Weak<const Unit> unit;
    };

    void onTick();

    std::vector<Burst> bursts_;
};

}  // namespace game
