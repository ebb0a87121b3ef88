/*
 * Builds a game's tile in two stages. First a plain face, its shadow and a spinner appear, and the
 * tile can already be tapped; then the icon arrives, from the atlas or from the network, and the
 * spinner goes. The icon and its marks are assembled in a frame off the screen, flattened into one
 * texture and set as the button's new face. The download is bound to the spinner, so the spinner's
 * life decides whether the answer is still wanted.
 */
#include "addons/view/game_item_sprite.h"

#include <cmath>

#include "addons/addons.h"
#include "addons/depositary/atlas_depositary.h"
#include "addons/view/spinner.h"
#include "platform/codec/picture.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/display/button.h"
#include "platform/display/painter.h"
#include "platform/net/picture_fetch.h"
#include "platform/services/link_opener.h"

namespace addons {

using namespace platform;
using Depositary = KelvarixGameFrameworkAbstractAtlasDepositary;

namespace {

constexpr int kIconSide = 140;
/// The icon is drawn stretched to its square, so no more of a larger one is kept.
constexpr PictureFit kIconFit{
    .width = kIconSide, .height = kIconSide, .way = PictureFit::Way::Shrink};
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr double kSpinnerDrop = 5;
constexpr double kScaleWhenDown = 0.95;
constexpr Point kLandscapeOffset{4, 12};
constexpr double kLandscapeScale = 0.9;
constexpr Point kUpdateMarkPosition{4, 108};

std::shared_ptr<Bitmap> squared(const std::shared_ptr<const Bitmap>& icon) {
    auto square = std::make_shared<Bitmap>(kIconSide, kIconSide, kOpaqueWhite);
    const double side = kIconSide;
    paint(icon, *square, Matrix::scaling(side / icon->width(), side / icon->height()));
    return square;
}

void addMark(Sprite& frame, std::string_view symbol, Point position = {}) {
    const auto mark = Depositary::getDisplayObjectByName(symbol);
    mark->setPosition(position);
    frame.addChild(mark);
}

/// Untrimmed, so that it lies exactly where the plain face did.
Texture flattened(const DisplayObject& object) {
    // Rounded up so that a fractional edge is not cut off: a width of 140.2 gives 141 pixels.
    const auto picture = std::make_shared<Bitmap>(toInt32(std::ceil(object.width())),
                                                  toInt32(std::ceil(object.height())));
    paint(object, *picture);
    return Texture::fromBitmap(picture);
}

}  // namespace

KelvarixGameItemSprite::KelvarixGameItemSprite(KelvarixGameStructure game, bool landscape,
                                               bool ownEntry)
    : game_(std::move(game)), landscape_(landscape), ownEntry_(ownEntry) {
    name = game_.id();
}

void KelvarixGameItemSprite::ini() {
    auto& depositary = KelvarixGameFrameworkAddons::instance().depositary();
    const Texture& face = depositary.getTextures("AssetItem").front();
    add<Image>(depositary.getTextures("AssetShadow").front());
    button_ = add<Button>(face);
    button_->scaleWhenDown = kScaleWhenDown;
    button_->addEventListener(Button::TRIGGERED, this, &KelvarixGameItemSprite::handlerClick);
    if (landscape_) {
        // At this point the children are the shadow and the button alone. The spinner is added
        // afterwards and so keeps its own scale and position.
        for (const auto& part : children()) {
            part->setPosition(kLandscapeOffset);
            part->setScale(kLandscapeScale);
        }
    }
    // The spinner centres itself in the area it is given, here the size of the face, and is then
    // lowered a little.
    spinner_ = add<Spinner>(face.width, face.height);
    spinner_->y += kSpinnerDrop;
    // Lets a tap on the spinner reach the button beneath it while the icon is still loading.
    spinner_->touchable = false;
    loadIcon();
}

void KelvarixGameItemSprite::removeFromParent(bool andDispose) {
    // Disposing of the children includes the spinner, which the pending download is bound to. The
    // tile is left without content, so it cannot simply be added again.
    removeChildren(true);
    Sprite::removeFromParent(andDispose);
}

void KelvarixGameItemSprite::handlerClick() {
    openLink(game_.url());
}

void KelvarixGameItemSprite::loadIcon() {
    // An icon in the atlas, found by the game's id, spares the download.
    if (const auto builtIn = Depositary::getBitmapDataByName("Asset_" + game_.id())) {
        iniImage(builtIn);
        return;
    }
    const auto onPicture = [this](const std::shared_ptr<Bitmap>& icon) { iniImage(icon); };
    // The random number makes the address differ from one request to the next, so that a cache
    // does not answer with an old icon.
    fetchPicture(game_.image() + "?" + numberToText(chance().next()), kIconFit,
                 {spinner_.get(), onPicture});
}

void KelvarixGameItemSprite::iniImage(const std::shared_ptr<const Bitmap>& icon) {
    // Comes before the null check, so a failed download ends the spinner too. The tile then keeps
    // its plain face, without marks, and still opens the link.
    spinner_->dispose();
    if (!icon) {
        return;
    }
    const auto frame = Depositary::getDisplayObjectByName("AssetItemFoo");
    frame->child<Sprite>("img")->add<Image>(Texture::fromBitmap(squared(icon)));
    if (ownEntry_) {
        addMark(*frame, "AssetUpdateGameButton", kUpdateMarkPosition);
    }
    // The flag means that the player has seen the game, hence the negation.
    if (!game_.active) {
        addMark(*frame, "AssetNew");
    }
    // Has to come last: the texture is a snapshot, and a mark added to the frame afterwards would
    // not show.
    button_->setUpState(flattened(*frame));
}

}  // namespace addons
