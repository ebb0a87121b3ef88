/*
 * Takes a snapshot of the running game for the strategies, read from the game's model and managers
 * rather than from the screen. look gathers the board, the visible queue and the offers, and adds
 * the money and the step count.
 */
#include "player/position.h"

#include "game/controller/bonus_manager.h"
#include "game/controller/shop_manager.h"
#include "game/controller/units_manager.h"
#include "game/data/global.h"

using namespace game;

namespace player {
namespace {

constexpr std::size_t kShownInQueue = 3;
constexpr Piece kWares[] = {Piece::Good1, Piece::Good2, Piece::Good3, Piece::Poison, Piece::Tablet};

Board lookAtBoard() {
    GameProxy& model = gameProxy();
    Board board(model.isSurvival()
                    ? Goal()
                    : Goal{pieceOf(location().getWinUnitId()), location().getWinUnitsCount()});
    Tiles unseen = kAllTiles;
    for (const TilePtr& tile : model.arrTiles) {
        // The mask is taken for empty tiles too, which keeps it in step with arrTiles; player.cpp
        // later turns the chosen mask back into an index there.
        const Tiles place = takeTile(unseen);
        if (const UnitPtr& unit = model.stateOf(*tile).unit) {
            board.put(pieceOf(unit->name), place);
        }
    }
    return board;
}

std::vector<Piece> lookAtQueue() {
    const Units& backToFront = UnitsManager::getInstance().arrUnitsInBoard();
    std::vector<Piece> queue;
    // The next unit is stored last: from A, B, C, D, E the queue becomes E, D, C.
    for (auto unit = backToFront.rbegin();
         unit != backToFront.rend() && queue.size() < kShownInQueue; ++unit) {
        queue.push_back(pieceOf((*unit)->name));
    }
    return queue;
}

std::vector<Offer> lookAtOffers() {
    const BonusRecord stock = BonusManager::getInstanse().getBonusDataToSave();
    std::vector<Offer> offers;
    for (const Piece piece : kWares) {
        const std::string_view id = unitId(piece);
        if (UnitsManager::isBonus(id) ? location().isBonusEnabled(id)
                                      : ShopManager::isShopItemAvailable(id)) {
            // A count that is not set reads as 0, which playCarefully takes as a piece to be
            // bought first.
            offers.push_back({piece, ShopManager::getInstance().getShopElementInfoById(id)->price,
                              valueByName(stock, id).count.value_or(0)});
        }
    }
    return offers;
}

}  // namespace

Position look() {
    return {lookAtBoard(), lookAtQueue(), lookAtOffers(), global().money, global().steps};
}

}  // namespace player
