/*
 * Plays the game by sending touches to the pilot. Each move reads the position, asks the strategy
 * for a piece and a tile, buys the piece if needed, taps or drags it into place, and reads the
 * position again to see that something changed. Waits for a condition all go through await, which
 * steps the host frame by frame, taps portal buttons away and throws when its patience runs out.
 */
#include "player/player.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/controller/units_manager.h"
#include "game/core/game_area.h"
#include "game/data/forms_proxy.h"
#include "pilot/readiness.h"
#include "pilot/sighting.h"
#include "platform/display/input/input.h"

using namespace platform;
using game::Forms;
using game::gameProxy;

namespace player {
namespace {

/// A tapped unit's flight and the queue's advance, with a frame or two to spare.
constexpr double kMoveMs = 550;
constexpr int kPatienceFrames = 60 * 60;
constexpr int kFramesBetweenGlances = 60;
/// One in this many units is dragged and the others are tapped, so that both ways are played.
constexpr int kPlacementsPerDrag = 4;

constexpr std::string_view kPortalButtons[] = {"PlayButton", "btn_close"};

bool isOpen(game::FormClass form) {
    return game::FormsProxy::openForm(form) != nullptr;
}

Point centerOf(const DisplayObject& object) {
    const auto sightings = pilot::visibleObjects();
    const auto seen = std::ranges::find(sightings, &object, &pilot::Sighting::object);
    if (seen == sightings.end()) {
        throw std::runtime_error(object.name + " is not on the screen");
    }
    return seen->area().center();
}

// A tile is a mask with one bit set, and that bit's position is the index in arrTiles: mask 8 has
// three zeros below its bit, so it means arrTiles.at(3).
Point centerOf(Tiles tile) {
    return centerOf(*gameProxy().arrTiles.at(std::countr_zero(tile)));
}

Point panelOf(Piece bonus) {
    return pilot::findOnScreen(fmt::format("_Asset{}", unitId(bonus))).value().area().center();
}

bool isBoardReady() {
    game::GameProxy& model = gameProxy();
    if (game::GameArea::getInstance().outcome() != game::Outcome::Open ||
        !std::ranges::all_of(model.arrUnitsOnField, &game::Unit::atRest)) {
        return false;
    }
    // Units at rest are not enough: anything lying over the board would take the touch, so the
    // object hit at the middle tile must belong to the field.
    const DisplayObject* hit = Input::objectAt(centerOf(tileAt(kSide / 2, kSide / 2)));
    return hit && hit->isWithin(*model.fieldContainer());
}

}  // namespace

Player::Player(pilot::Pilot& pilot, Strategy strategy)
    : pilot_(pilot), strategy_(std::move(strategy)) {}

void Player::makeMove() {
    const Position before = look();
    const Move move = strategy_(before);
    if (move.bought) {
        buy(move.piece);
    }
    const Point target = centerOf(move.tile);
    if (move.piece == Piece::Poison || move.piece == Piece::Tablet) {
        ++tally_.bonusesUsed;
        dragTo(panelOf(move.piece), target);
    } else if (++tally_.placements % kPlacementsPerDrag == 0) {
        // Only placements advance the count, so the 4th, 8th and 12th are dragged, however many
        // bonuses come between.
        dragTo(centerOf(*game::UnitsManager::getInstance().arrUnitsInBoard().back()), target);
    } else {
        touch("tap", target);
    }
    pilot_.host().wait(kMoveMs);
    awaitTurn();

    const Position after = look();
    // Money is not compared, so a purchase whose piece never reached the board still counts as no
    // change.
    if (after.board == before.board && after.steps == before.steps) {
        throw std::runtime_error(fmt::format("{} on tile {} changed nothing at step {}",
                                             unitId(move.piece), std::countr_zero(move.tile),
                                             before.steps));
    }
}

bool Player::isLevelOver() {
    return isOpen(Forms::LevelResultForm) || isOpen(Forms::LevelFailForm);
}

bool Player::playLevel(int mostSteps) {
    // The limit is held against the game's own step count: a call that begins at step 30 with a
    // limit of 20 makes no move and returns false.
    while (!isLevelOver() && look().steps < mostSteps) {
        makeMove();
    }
    return isOpen(Forms::LevelResultForm);
}

void Player::keepPlaying(int placements) {
    // Bonus moves leave tally_.placements as it was, so more moves than placements may be made.
    for (const int last = tally_.placements + placements; tally_.placements < last;) {
        if (isLevelOver()) {
            restartLevel();
        }
        makeMove();
    }
}

void Player::goOn() {
    press("_AssetNextBtn");
    await("the result screen to close", [] { return !isLevelOver(); });
    if (!isOpen(Forms::VictoryForm)) {
        awaitTurn();
    }
}

void Player::restartLevel() {
    if (!isLevelOver()) {
        press("_AssetGamePauseBtn");
    }
    press("_AssetRestartBtn");
    // awaitTurn also accepts a level that is over, so without this wait it could return while the
    // old screen is still up.
    await("the level to start again", [] { return !isLevelOver(); });
    awaitTurn();
}

void Player::press(std::string_view name) {
    pilot::Readiness readiness(name);
    await(name, [&] { return readiness.check(); });
    pilot_.execute(fmt::format("press {}", name));
}

void Player::startGame(std::string_view button) {
    pilot_.start();
    press("_AssetMainMenuPlayBtn");
    press(button);
    await("the play screen", [] { return isOpen(Forms::GameForm); });
    pilot_.host().wait(kMoveMs);
    awaitTurn();
}

void Player::buy(Piece piece) {
    ++tally_.purchases;
    press("_AssetGameShopBtn");
    press(unitId(piece));
    pilot_.host().wait(kMoveMs);
    awaitTurn();
}

void Player::dragTo(Point from, Point to) {
    touch("down", from);
    // The unit starts to follow the finger at its first move.
    touch("move", from + Point{1, 1});
    touch("move", to);
    touch("up", to);
}

void Player::touch(std::string_view command, Point point) {
    pilot_.execute(fmt::format("{} {} {}", command, point.x, point.y));
}

void Player::awaitTurn() {
    if (isOpen(Forms::HelpForm)) {
        press("_AssetCloseBtn");
    }
    // A finished level has to end the wait too, because isBoardReady holds only while the outcome
    // is open.
    await("the board to come to rest", [] { return isLevelOver() || isBoardReady(); });
}

void Player::await(std::string_view what, const std::function<bool()>& condition) {
    // A condition that holds already costs no frame. Otherwise up to 3600 frames are stepped, with
    // a look for portal buttons at frames 60, 120 and so on.
    for (int frame = 1; !condition(); ++frame) {
        if (frame > kPatienceFrames) {
            throw std::runtime_error(fmt::format("the player waited in vain for {}", what));
        }
        if (frame % kFramesBetweenGlances == 0) {
            dismissPortal();
        }
        pilot_.host().step();
    }
}

void Player::dismissPortal() {
    for (const std::string_view name : kPortalButtons) {
        if (const auto button = pilot::findOnScreen(name); button && button->reachable()) {
            // This taps directly because press waits through await, which would call this method
            // again.
            touch("tap", button->shownArea().center());
        }
    }
}

}  // namespace player
