/*
 * Draws the backdrop behind the game: a gradient panel, an optional picture and an indicator that
 * shows while engine requests run. Activation clears what was there, adds an empty sprite and asks
 * for the skin; the answer builds the parts and fades them in. From then on layOut fits them to
 * the stage on each resize and frame. The requesting_ flag remembers a running request while there
 * is no indicator yet to show it.
 */
#include "portal_engine/modules/module_main_background.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/display/runtime_stage.h"
#include "platform/display/text/text_field.h"
#include "platform/tween/tweener.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/gui/round_rect.h"
#include "portal_engine/modules/skins/skin_manager.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr double kFadeSeconds = 0.5;
// Holds only until layOut, at the end of the same build, sets the real size.
constexpr double kInitialPanelSide = 1000;
// Added to both sides of the panel: a stage of 800 by 600 gets one of 820 by 620.
constexpr double kOverhang = 20;

/// Where an alignment puts the picture, as shares of the room that it leaves.
struct Alignment {
    std::string_view name;
    // 0 puts the picture at the left or top edge, 0.5 in the middle and 1 at the right or bottom
    // edge.
    Point share;
};

constexpr Alignment kAlignments[] = {
    {"left_top", {0, 0}},     {"left_center", {0, 0.5}},     {"left_bottom", {0, 1}},
    {"center_top", {0.5, 0}}, {"center_center", {0.5, 0.5}}, {"center_bottom", {0.5, 1}},
    {"right_top", {1, 0}},    {"right_center", {1, 0.5}},    {"right_bottom", {1, 1}},
};

Point alignmentShare(std::string_view name) {
    const auto* found = std::ranges::find(kAlignments, name, &Alignment::name);
    return found == std::end(kAlignments) ? Point{} : found->share;
}

double pictureScale(std::string_view mode, const Rect& picture, const Stage& stage) {
    // An empty picture would make the divisions below run by zero.
    if (mode == "no_scale" || picture.empty()) {
        return 1;
    }
    const double across = stage.stageWidth() / picture.width;
    const double down = stage.stageHeight() / picture.height;
    // The larger ratio covers the stage and may crop; the smaller fits the whole picture in. For
    // 400 by 300 on a stage of 800 by 900 the ratios are 2 and 3, so "no_border_all" scales by 3
    // and other modes by 2.
    return mode == "no_border_all" ? std::max(across, down) : std::min(across, down);
}

void fade(DisplayObject& object, double alpha, Callback<> done = {}) {
    // Ended outright, so that an earlier fade-out cannot complete and hide the object.
    tweens().cancel(object);
    tweens().to(object, {.alpha = alpha},
                {.time = kFadeSeconds, .ease = Ease::OutSine, .onComplete = std::move(done)});
}

}  // namespace

void ModuleMainBackground::activate(const List& arguments) {
    // Lets the module be activated again without leaving a second sprite or doubled listeners
    // behind.
    clearModule();
    requesting_ = argument(arguments, 0).toFlag();
    PrototypeModuleStatic::activate();
}

void ModuleMainBackground::clearModule() {
    if (!sp_module) {
        return;
    }
    // The listeners go first, so that no frame or resize reaches parts that are being taken down.
    clearEvents();
    sp_module->dispose();
    sp_module.reset();
    panel_.reset();
    picture_.reset();
    indicator_.reset();
}

void ModuleMainBackground::iniEvents() {
    auto& stage = EngineGlobal::stage();
    stage.addEventListener(Stage::RESIZE, this, &ModuleMainBackground::layOut);
    // The layout runs every frame too, so it must stay cheap and give the same result when
    // repeated.
    stage.addEventListener(Stage::ENTER_FRAME, this, &ModuleMainBackground::layOut);
    auto& bus = EngineGlobal::engine();
    bus.addEventListener(EngineEvent::ENGINE_REQUEST_START, this,
                         &ModuleMainBackground::showIndicator);
    bus.addEventListener(EngineEvent::ENGINE_REQUEST_STOP, this,
                         &ModuleMainBackground::hideIndicator);
}

void ModuleMainBackground::clearEvents() {
    EngineGlobal::stage().removeEventListeners(this);
    EngineGlobal::engine().removeEventListeners(this);
}

void ModuleMainBackground::startAction() {
    iniModule();
}

void ModuleMainBackground::iniModule() {
    // Must exist before the skin is requested, because onSkin drops an answer that finds no
    // sprite.
    sp_module = EngineGlobal::stage().add<Sprite>();
    sp_module->name = "backdrop";
    EngineGlobal::skin_manager().getSkin(SkinManager::MAIN_BACKGROUND_SKIN,
                                         {this, &ModuleMainBackground::onSkin});
}

void ModuleMainBackground::onSkin(std::shared_ptr<SkinItem> skin) {
    // The answer may be to an activation that has ended since.
    if (!sp_module || panel_) {
        // A panel that is already there means that an earlier answer has built the backdrop, so a
        // second one is ignored.
        return;
    }
    obj_module = std::move(skin);
    iniModuleSkin();
    // The request may have begun before the indicator existed, so showing it is made up for here.
    if (requesting_) {
        showIndicator();
    }
}

void ModuleMainBackground::iniModuleSkin() {
    RoundRect::Look look{.borderWidth = 0, .corner = 0};
    // The default colour is passed along and stays when the skin names none.
    look.top = obj_module->colorParam("color_top", look.top);
    look.bottom = obj_module->colorParam("color_bottom", look.bottom);
    panel_ = sp_module->add<RoundRect>(kInitialPanelSide, kInitialPanelSide, look);
    if (obj_module->skin()) {
        addSkinElements();
    }
    sp_module->alpha = 0;
    fade(*sp_module, 1);
    layOut();
}

void ModuleMainBackground::addSkinElements() {
    picture_ = obj_module->getElementByClassName("MainBackgroundElement");
    if (picture_) {
        // Kept from before any scaling, since layOut works out scale and position from the
        // unscaled size each time.
        naturalBounds_ = picture_->localBounds();
        sp_module->addChild(picture_);
    }
    indicator_ = obj_module->getElementByClassName("AssetLoader");
    // Skins may name the indicator either way; "AssetLoader" has precedence.
    if (!indicator_) {
        indicator_ = obj_module->getElementByClassName("Loader");
    }
    if (indicator_) {
        indicator_->name = "indicator";
        indicator_->alpha = 0;
        indicator_->visible = false;
        if (const auto text = indicator_->getChildByName<TextField>("txt")) {
            text->setText({});
        }
        // Added after the picture, and so drawn above it.
        sp_module->addChild(indicator_);
    }
}

void ModuleMainBackground::layOut() {
    const Stage& stage = EngineGlobal::stage();
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    if (panel_) {
        panel_->setSize(width + kOverhang, height + kOverhang);
    }
    if (indicator_) {
        indicator_->setPosition({roundHalfUp(width / 2), roundHalfUp(height / 2)});
    }
    if (picture_) {
        const double scale = pictureScale(obj_module->textParam("scale"), naturalBounds_, stage);
        const Point share = alignmentShare(obj_module->textParam("align"));
        picture_->setScale(scale);
        // The share is taken of the room left over, which is negative when the picture overhangs.
        // At 1200 wide on a stage of 800, a share of 0.5 gives -200, so both sides are cropped
        // alike.
        picture_->setPosition({(width - naturalBounds_.width * scale) * share.x,
                               (height - naturalBounds_.height * scale) * share.y});
        if (const auto scene = picture_->getChildByName("scene")) {
            // The stage centre is converted to the picture's own coordinates, so this has to
            // follow the scaling and positioning above.
            scene->setPosition(picture_->globalToLocal({width / 2, height / 2}));
        }
    }
}

void ModuleMainBackground::showIndicator() {
    requesting_ = true;
    if (indicator_) {
        indicator_->visible = true;
        fade(*indicator_, 1);
    }
}

void ModuleMainBackground::hideIndicator() {
    requesting_ = false;
    if (indicator_) {
        // Visibility goes off only when the fade has ended; turning it off at once would leave no
        // fade to see.
        fade(*indicator_, 0, {indicator_.get(), [this] { indicator_->visible = false; }});
    }
}

}  // namespace portal_engine
