/*
 * Builds the pause menu from the clip and fits it to the game's settings: without the More Games
 * option, Play stands alone at its own position.
 */
#include "portal_engine/modules/forms/form_pause.h"

#include "portal_api/tavrolin_api_links.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/engine_links.h"
#include "portal_engine/gui/phrases.h"
#include "portal_engine/modules/module_game_info.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kLonePlayX = 146;

}  // namespace

void FormPause::ini() {
    createClip("Form10");
    play_ = addButton("btn_play", Phrase::kPlay);
    moreGames_ = addButton("btn_games", Phrase::kMoreGames);
    addLabel("txt_title", Phrase::kPause);
    if (!EngineGlobal::module_game_info().menu_more_games()) {
        // The button is hidden, not left out, since iniEvents attaches its listener in either
        // case.
        moreGames_->setVisible(false);
        play_->clip().x = kLonePlayX;
    }
    Form::ini();
}

void FormPause::iniEvents() {
    Form::iniEvents();
    raiseOnClick(play_, ON_CLICK_PLAY_BUTTON);
    // Raises no event, unlike Play.
    onClick(moreGames_, [] {
        EngineGlobal::navigateTo(
            EngineLinks::getURL(portal_api::TavrolinApiLinks::TO_PORTAL_BY_PAUSE));
    });
}

}  // namespace portal_engine
