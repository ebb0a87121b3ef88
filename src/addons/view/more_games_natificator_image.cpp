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

Badge::KelvarixMoreGamesNatificatorImage(Weak<DisplayObject> anchor, double dx, double dy)
    : Image(Texture::fromBitmap(std::make_shared<Bitmap>(1, 1))),
      anchor_(std::move(anchor)),
      offset_{dx, dy} {
    touchable = false;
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
    if (anchor_) {
        x = anchor_->x + anchor_->width() * offset_.x;
        y = anchor_->y + anchor_->height() * offset_.y;
    }
    visible = count > 0;
}

}  // namespace addons
