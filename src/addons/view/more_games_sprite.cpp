/*
 * Shows the catalogue's games as a grid of tiles with a close button. The constructor hides the
 * banner, builds the background and the button, and fills the grid at once or, if the catalogue is
 * not ready yet, on its ready event. The orientation picks one of two constant layouts, which
 * settle the art, the tile positions and the largest number of tiles. Closing only raises an
 * event; the banner returns when the screen is disposed of.
 */
#include "addons/view/more_games_sprite.h"

#include "addons/addons.h"
#include "addons/depositary/atlas_depositary.h"
#include "addons/extensions/iads_module.h"
#include "addons/extensions/more_games_module.h"
#include "addons/view/game_item_sprite.h"
#include "platform/display/button.h"
#include "platform/display/image.h"

namespace addons {

using namespace platform;
using Addons = KelvarixGameFrameworkAddons;
using MoreGames = KelvarixMoreGamesModule;

namespace {

constexpr std::string_view kCatalogueReady =
    KelvarixGameFrameworkAddonsEvents::MODULE_MOREGAMES_INITIALIZED;

struct Layout {
    std::string_view background;
    Point closeButton;
    Point firstTile;
    Point step;
    int columns;
    int maxTiles;

    // Fills row by row from the left. In landscape, index 8 with 6 columns gives row 1 and column
    // 2, so the tile lies at 48 + 2 * 156 = 360 and 65 + 176 = 241.
    Point tilePosition(int index) const {
        const int row = index / columns;
        return firstTile + Point{index % columns * step.x, row * step.y};
    }
};

// The limit is a whole number of rows: 24 tiles make 4 rows of 6 here, and 20 make 5 rows of 4 in
// portrait.
constexpr Layout kLandscape{.background = "AssetBg1",
                            .closeButton = {967, 8},
                            .firstTile = {48, 65},
                            .step = {156, 176},
                            .columns = 6,
                            .maxTiles = 24};
constexpr Layout kPortrait{.background = "AssetBg2",
                           .closeButton = {711, 8},
                           .firstTile = {72, 76},
                           .step = {160, 192},
                           .columns = 4,
                           .maxTiles = 20};

}  // namespace

KelvarixMoreGamesSprite::KelvarixMoreGamesSprite(bool landscape) : landscape_(landscape) {
    // Paired with the opposite call in dispose(). A screen that is dropped without being disposed
    // of would leave the banner hidden.
    Addons::iads().setTmpShow(false);
    const Layout& layout = landscape ? kLandscape : kPortrait;
    auto& depositary = Addons::instance().depositary();
    add<Image>(depositary.getTextures(layout.background).front());

    const Textures& states = depositary.getTextures("AssetCloseButton");
    const auto close = add<Button>(states.front(), "", states.back());
    close->name = "closeBtn";
    close->setPosition(layout.closeButton);
    close->addEventListener(Button::TRIGGERED, this, &KelvarixMoreGamesSprite::handlerTriggered);

    if (MoreGames::instance().initialized()) {
        iniGameList();
    } else {
        MoreGames::instance().addEventListener(kCatalogueReady, this,
                                               &KelvarixMoreGamesSprite::iniGameList);
    }
}

void KelvarixMoreGamesSprite::dispose() {
    // Tested before the base class does its part, so that a repeated call does not bring the
    // banner back a second time, perhaps while another screen hides it.
    if (!disposed()) {
        Addons::iads().setTmpShow(true);
    }
    Sprite::dispose();
}

void KelvarixMoreGamesSprite::iniGameList() {
    // The catalogue may become ready more than once, and a second run would lay new tiles over the
    // old ones. When the constructor calls this directly, there is no subscription to drop.
    MoreGames::instance().removeEventListeners(this);
    const Layout& layout = landscape_ ? kLandscape : kPortrait;
    const std::string ownId = Addons::instance().app_name();
    const auto games = MoreGames::gamesToShow();
    // Games beyond the layout's limit are left out without notice; the order is the one the module
    // gives.
    for (int i = 0; i < std::ssize(games) && i < layout.maxTiles; ++i) {
        // The tile whose id equals the application's own name is marked as this game's update.
        const auto tile = add<KelvarixGameItemSprite>(games[i], landscape_, games[i].id() == ownId);
        tile->setPosition(layout.tilePosition(i));
        tile->ini();
    }
}

void KelvarixMoreGamesSprite::handlerTriggered() {
    // The news is cleared before the event, because its listener may dispose of this screen. It is
    // cleared on closing and not on opening.
    MoreGames::clearNewGamesNotifications();
    dispatchEvent(CLOSE);
}

}  // namespace addons
