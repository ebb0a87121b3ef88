#include "addons/view/more_games_natificator_image.h"

#include <string>

#include "addons/addons_events.h"
#include "addons/depositary/atlas_depositary.h"
#include "addons/extensions/more_games_module.h"
#include "platform/display/text/text_field.h"

namespace addons {

using namespace platform;
using Badge = KelvarixMoreGamesNatificatorImage;
using Depositary = KelvarixGameFrameworkAbstractAtlasDepositary;
using Events = KelvarixGameFrameworkAddonsEvents;
using MoreGames = KelvarixMoreGamesModule;

Badge::KelvarixMoreGamesNatificatorImage(const Weak<DisplayObject>& anchor, double dx, double dy)
    : Image(Texture::fromBitmap(std::make_shared<Bitmap>(1, 1))) {
    touchable = false;
    // Placed once, where the anchor is now: a catalogue that arrives while the anchor is elsewhere
    // for a while, as the main menu's buttons are while they fly in, must not take the badge along.
    if (anchor) {
        x = anchor->x + anchor->width() * dx;
        y = anchor->y + anchor->height() * dy;
    }
    MoreGames::instance().addEventListener(Events::NOTIFICATION, this, &Badge::updateNotification);
    MoreGames::instance().addEventListener(Events::MODULE_MOREGAMES_INITIALIZED, this,
                                           &Badge::redraw);
    updateNotification();
}

void Badge::updateNotification() {
    if (MoreGames::instance().initialized()) {
        redraw();
    }
}

void Badge::removeFromParent(bool andDispose) {
    MoreGames::instance().removeEventListeners(this);
    Image::removeFromParent(andDispose);
}

void Badge::redraw() {
    const unsigned count = MoreGames::amount_notifications();
    // Rasterised only for a number it has not shown yet, since every download of the catalogue
    // asks again, mostly with the same news.
    if (count > 0 && count != drawnCount_) {
        const auto symbol = Depositary::getDisplayObjectByName("AssetNotification");
        if (const auto label = symbol->getChildByName<TextField>("txt")) {
            label->setText(std::to_string(count));
        }
        texture = Depositary::getTextureByDisplayObject(*symbol);
        centerPivot();
        drawnCount_ = count;
    }
    visible = count > 0;
}

}  // namespace addons
