/*
 * Shows short particle bursts on units and moves them along with those units. addParticleOnObject
 * starts a burst and puts it on the list. From then on the game timer's tick drives onTick, which
 * repositions each burst and drops the finished ones, while clearParticles ends them all at once.
 */
#include "game/controller/particle_manager.h"

#include "game/core/events/game_events.h"
#include "game/data/game_proxy.h"
#include "game/ui/assets.h"
#include "platform/display/renderer.h"

using namespace platform;

namespace game {

namespace {

constexpr double kEmissionSeconds = 0.4;
/// Enough for the first particles to show in the frame of the burst.
constexpr double kHeadStartSeconds = 0.01;

}  // namespace

ParticleManager::ParticleManager(RunKey /*key*/) {
    gameProxy().dispatcher.addEventListener(GameEvents::GAME_TIMER_TICK, this,
                                            &ParticleManager::onTick);
}

void ParticleManager::addParticleOnObject(const Unit& unit, std::string_view kind) {
    auto system = Assets::getParticle();
    system->name = kind;
    system->setPosition(unit.position());
    system->start(kEmissionSeconds);
    system->advanceTime(kHeadStartSeconds);
    Renderer::shown().juggler().add(*system);
    gameProxy().fieldContainer()->addChild(system);
    // Last, because the move empties system, which the lines above still need.
    bursts_.push_back({std::move(system), &unit});
}

void ParticleManager::clearParticles() {
    // The list is emptied before the first dispose, so a call that comes back here meanwhile finds
    // no burst.
    for (const Burst& burst : std::exchange(bursts_, {})) {
        burst.system->dispose();
    }
}

void ParticleManager::onTick() {
    for (const auto& [system, unit] : bursts_) {
        if (unit) {
            system->setPosition(unit->position());
        }
        // A burst without live particles is kept while its unit moves. Once the link to the unit
        // is empty, the particle count alone decides.
        if (system->numParticles() == 0 && !(unit && unit->isMoving())) {
            system->dispose();
        }
    }
    // Erased only after the loop, as erasing inside it would invalidate the iteration.
    std::erase_if(bursts_, [](const Burst& burst) { return burst.system->disposed(); });
}

}  // namespace game
