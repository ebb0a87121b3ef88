// The game area's side towards the screens: requests, the curtain and the panel commands.

#include "game/core/game_area.h"
#include "game/data/constants.h"
#include "game/data/global.h"
#include "game/view/game_form.h"
#include "game/view/gate_effect.h"

using namespace platform;

namespace game {

void GameArea::init() {
    // The container doubles as the mark that this has run, so a second call changes nothing.
    if (!global().container) {
        global().container = global().gameStage->add<Sprite>();
        createForm(Forms::MainMenu);
    }
}

void GameArea::createForm(FormClass formClass, double delayMs) {
    if (delayMs > 0) {
        if (!gameFinished()) {
            // When the time is up the request comes back without a delay, so it still joins the
            // queue if a curtain is closing by then. Once the game has been left, no delayed
            // request is taken at all.
            delayTimer_.startOnce(delayMs, {this, [this, formClass] { createForm(formClass); }});
        }
    } else if (closing_) {
        creations_.push_back(formClass);
    } else {
        facade().sendNotification(Constants::CREATE_FORM, formClass);
    }
}

void GameArea::destroyForm(FormClass formClass) {
    if (closing_) {
        destructions_.push_back(formClass);
    } else {
        facade().sendNotification(Constants::DESTROY_FORM, formClass);
    }
}

void GameArea::startCurtain() {
    const auto curtain = global().container->add<GateEffect>();
    curtain->addEventListener(GameEvents::GATE_FINISH, this, &GameArea::onGateFinish);
    curtain->addEventListener(GameEvents::CLEAR_AFTER_GATE, this, &GameArea::onClearAfterGate);
    // Set at once, so requests made right after this call already wait. Curtains can overlap,
    // which is why they are counted while the closing state is a single flag.
    closing_ = true;
    ++curtains_;
}

void GameArea::onGateFinish() {
    // `closing_` is still true, so these two join the end of the destruction queue. An end screen
    // requested during the closing is therefore created and then removed in the same release.
    destroyForm(Forms::LevelResultForm);
    destroyForm(Forms::LevelFailForm);
    releaseFormsQueue();
}

void GameArea::releaseFormsQueue() {
    // Copies are walked because a screen being created or destroyed may send new requests, which
    // would grow the member lists under the loop. With creations first, a class queued for both
    // ends up closed, whichever was asked for first.
    const auto creations = creations_;
    const auto destructions = destructions_;
    for (const FormClass formClass : creations) {
        facade().sendNotification(Constants::CREATE_FORM, formClass);
    }
    for (const FormClass formClass : destructions) {
        facade().sendNotification(Constants::DESTROY_FORM, formClass);
    }
    // What was asked for meanwhile goes too, which is why survival opens without the help screen.
    creations_.clear();
    destructions_.clear();
    closing_ = false;
}

void GameArea::onClearAfterGate() {
    --curtains_;
    // The cleanup waits for this point so that a left game keeps its data until a curtain has
    // gone.
    if (gameFinished()) {
        clearFinishedGame();
    }
}

void GameArea::newPanelCommand(std::string_view command, const PanelArgument& argument) {
    const auto form = GameForm::open();
    if (!form) {
        return;
    }
    // The caller must pass the type that the command reads: `std::get` throws on any other, the
    // empty default included. A command not named here does nothing.
    if (command == Constants::CREATE_UNIT) {
        form->setRandomedElement();
    } else if (command == Constants::RETURN_UNIT) {
        form->returnBack(std::get<UnitPtr>(argument));
    } else if (command == Constants::RESTART_UNITS_QUEUE) {
        GameForm::restartUnitsQueue();
        form->setRandomedElement();
    } else if (command == Constants::RESET_BACKGROUND) {
        form->resetBackGround();
    } else if (command == Constants::SHOW_SMALL_HELP) {
        form->showSmallHelpUnits(std::get<std::string>(argument));
    } else if (command == Constants::UPDATE_AFTER_LOADED) {
        form->updateLoadedBonuses(std::get<BonusRecord>(argument));
    } else if (command == Constants::UPDATE_STEPS) {
        GameForm::updateStepsCount();
    } else if (command == Constants::UPDATE_CONDITION_COUNT) {
        form->updateUnitsProgress(std::get<int>(argument));
    }
}

}  // namespace game
