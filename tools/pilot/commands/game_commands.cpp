/*
 * Answers `state` with a snapshot of the game: the open screens, whether the portal is modal, the
 * global numbers, and the board, queue and bonuses of the game under way. Each helper turns one
 * part of the model into a list or record. `state` puts them together and leaves the game's parts
 * empty when none is played, so the answer has the same keys either way.
 */
#include "game/controller/bonus_manager.h"
#include "game/controller/units_manager.h"
#include "game/data/forms_proxy.h"
#include "game/data/game_proxy.h"
#include "game/data/global.h"
#include "pilot/commands/commands.h"
#include "portal_api/classes/portal_engine.h"
#include "portal_api/classes/tavrolin_api_global.h"

using namespace platform;

namespace pilot {
namespace {

List openScreens() {
    List keys;
    if (const auto* forms = facade().retrieveProxy<game::FormsProxy>(game::FormsProxy::NAME)) {
        for (const auto& [key, form] : forms->dicForms) {
            keys.emplace_back(key);
        }
    }
    return keys;
}

bool isPortalModal() {
    const auto* engine = portal_api::TavrolinApiGlobal::engine();
    return engine && engine->modal();
}

Record board(const game::GameProxy& model) {
    Record units;
    // The pairs come as uid and tid, and the answer turns them round: tid is the key and uid the
    // value.
    for (const auto& [uid, tid] : model.fieldElements()) {
        units.set(tid, uid);
    }
    return units;
}

List queueFrontFirst() {
    List identifiers;
    for (const game::UnitPtr& unit : game::UnitsManager::getInstance().arrUnitsInBoard()) {
        // Inserting at the front reverses the array, so a, b, c is reported as c, b, a.
        identifiers.emplace(identifiers.begin(), unit->name);
    }
    return identifiers;
}

Record bonusCounts() {
    Record counts;
    for (const auto& [id, bonus] : game::BonusManager::getInstanse().getBonusDataToSave()) {
        counts.set(id, bonus.count);
    }
    return counts;
}

Reply state(Pilot& /*pilot*/, Arguments /*arguments*/) {
    const auto* model = facade().retrieveProxy<game::GameProxy>(game::GameProxy::NAME);
    // A model can exist without a game, so an empty `gameType` counts as not played too. The
    // entries below use `model` only when this is true; score, money and steps are reported
    // regardless.
    const bool played = model && !model->gameType.empty();
    return {{
        {"screens", openScreens()},
        {"modal", isPortalModal()},
        {"mode", played ? model->gameType : ""},
        {"level", played ? model->locationVO->currentLevelId() : ""},
        {"score", game::global().score},
        {"money", game::global().money},
        {"steps", game::global().steps},
        {"board", played ? board(*model) : Record()},
        {"queue", played ? queueFrontFirst() : List()},
        {"bonuses", played ? bonusCounts() : Record()},
    }};
}

}  // namespace

Commands gameCommands() {
    return {
        {"state", "", "The open screens, and the game's mode, numbers, board and queue", state}};
}

}  // namespace pilot
