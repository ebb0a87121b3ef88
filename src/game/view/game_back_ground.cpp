/*
 * Scatters bubbles behind the board and moves them up on each game timer tick, seen only through
 * the board's rectangle. `reset` fills the container with a first set, and ticks add more up to a
 * limit. `arrNew_` mirrors the container's children, so the two are filled and emptied together.
 */
#include "game/view/game_back_ground.h"

#include "game/core/events/game_events.h"
#include "game/data/game_elements_repository.h"
#include "game/data/game_proxy.h"
#include "game/data/global.h"
#include "game/utils/game_utils.h"
#include "game/view/container_clipped_sprite_mask.h"

using namespace platform;

namespace game {

namespace {

struct BubbleKind {
    std::string_view name;
    /// Points a tick.
    double speed;
};

constexpr BubbleKind kKinds[] = {
    {"AssetBubble1", 0.05}, {"AssetBubble2", 0.1},  {"AssetBubble3", 0.17},
    {"AssetBubble4", 0.2},  {"AssetBubble5", 0.25},
};

constexpr Rect kBoardArea{25, 210, 720, 720};
constexpr int kInitialBubbles = 40;
constexpr std::size_t kMostBubbles = 50;
constexpr int kCheckPerBubble = 1000;
/// How far bubbles reach beyond the stage, and the height at which one starts again.
constexpr double kOverhang = 50;
constexpr double kCeiling = -100;

double anywhereAlong(double length) {
    // The shift lets bubbles start partly outside: a draw of 0.5 over a length of 800 gives 350,
    // and a draw of 0 gives -50.
    return chance().next() * length - kOverhang;
}

}  // namespace

GameBackGround::GameBackGround() {
    touchable = false;
    add<ContainerClippedSpriteMask>(kBoardArea)->setMaskedObj(bublesContainer_);
    gameProxy().dispatcher.addEventListener(GameEvents::GAME_TIMER_TICK, this,
                                            &GameBackGround::onTick);
    reset();
}

void GameBackGround::reset() {
    arrNew_.clear();
    bublesContainer_->removeChildren(true);
    for (int i = 0; i < kInitialBubbles; ++i) {
        createBubble(true);
    }
}

void GameBackGround::createBubble(bool initial) {
    const BubbleKind kind = GameUtils::pickRandom(kKinds);
    const auto clip = GameElementsRepository::getInstance().getGameElementMCByName(kind.name);
    clip->x = anywhereAlong(kDesignWidth);
    // The first bubbles are spread over the whole height; later ones enter from just below the
    // bottom edge.
    clip->y = initial ? anywhereAlong(kDesignHeight) : kDesignHeight + chance().next();
    bublesContainer_->addChild(clip);
    arrNew_.push_back({clip, kind.speed});
}

void GameBackGround::onTick() {
    const std::int64_t before = std::exchange(check_, check_ + global().frameRate);
    // The division finds a newly filled thousand: at a frame rate of 60 the sum passes from 960 to
    // 1020 on the seventeenth tick, and a bubble comes. With 50 bubbles present that turn is lost,
    // not put off.
    if (before / kCheckPerBubble != check_ / kCheckPerBubble && arrNew_.size() < kMostBubbles) {
        createBubble(false);
    }
    for (const auto& [clip, speed] : arrNew_) {
        clip->y -= speed;
        if (clip->y < kCeiling) {
            // The clip is reused at a new random place across, so the number of bubbles does not
            // fall.
            clip->setPosition({anywhereAlong(kDesignWidth), kDesignHeight + kOverhang});
        }
    }
}

}  // namespace game
