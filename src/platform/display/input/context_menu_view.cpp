/*
 * Builds an open menu from display objects: a cover over the whole stage and, above it, a panel
 * with one row per item. The menu's width is measured first because every row needs it, while the
 * panel's height is known only after the last row. The view listens for clicks on itself and
 * disposes itself at the first one.
 */
#include "platform/display/input/context_menu_view.h"

#include <algorithm>
#include <cmath>

#include "platform/display/input/pointer_event.h"
#include "platform/display/quad.h"
#include "platform/display/runtime_stage.h"
#include "platform/display/shape.h"
#include "platform/display/text/text_field.h"

namespace platform {
namespace {

constexpr double kRowHeight = 32;
constexpr double kPadding = 6;
constexpr double kIndent = 16;
constexpr double kTextSize = 15;
constexpr double kDisabledAlpha = 0.45;
constexpr Rgb kPanel = 0xF3FFFD;
constexpr Rgb kLine = 0x9CCFD4;
constexpr Rgb kHighlight = 0xBFF5F0;
constexpr Rgb kInk = 0x0F4C5C;

std::shared_ptr<TextField> makeCaption(const ContextMenu::Item& item, double width) {
    auto caption = std::make_shared<TextField>(
        width, kRowHeight, item.caption,
        TextFormat{.size = kTextSize, .color = kInk, .verticalAlign = VerticalAlign::Center});
    // Without this, `widthOf`, which passes width 0, would measure wrapped text.
    caption->wordWrap = false;
    caption->x = kIndent;
    return caption;
}

double widthOf(const ContextMenu& menu) {
    double widest = 0;
    for (const auto& item : menu.items) {
        widest = std::max(widest, makeCaption(item, 0)->textWidth());
    }
    // Leaves an indent on both sides: text 100.3 wide gives 101 + 32 = 133.
    return std::ceil(widest) + 2 * kIndent;
}

}  // namespace

ContextMenuView::ContextMenuView(const ContextMenu& menu, Point corner) {
    Stage& area = runtimeStage();
    // Unseen, but an object of alpha 0 is still hit, so a click beside the panel lands here and
    // not on what lies beneath.
    add<Quad>(area.stageWidth(), area.stageHeight(), kBlack)->alpha = 0;

    const double menuWidth = widthOf(menu);
    const auto panel = add<Sprite>();
    const auto back = panel->add<Shape>(ShapeStyle{.width = menuWidth,
                                                   .radius = kPadding,
                                                   .fill = {kPanel},
                                                   .stroke = {kLine},
                                                   .strokeWidth = 1});
    double bottom = kPadding;
    for (const auto& item : menu.items) {
        // The address tells the first item from the rest; a separator there would have no row
        // above it.
        if (item.separatorBefore && &item != &menu.items.front()) {
            // The line lies 3 below the last row and the next row starts 7 below it, which leaves
            // 3 free on either side of the line.
            panel->add<Quad>(menuWidth, 1, kLine)->y = bottom + kPadding / 2;
            bottom += kPadding + 1;
        }
        const auto row = makeRow(item, menuWidth);
        row->y = bottom;
        panel->addChild(row);
        bottom += kRowHeight;
    }
    // Two rows without a separator give 6 + 64 + 6 = 76. The position below depends on this
    // height.
    back->style.height = bottom + kPadding;

    // The outer `max` wins when the menu is wider than the stage, so its left edge stays in view.
    panel->x = std::max(0.0, std::min(corner.x, area.stageWidth() - menuWidth));
    panel->y = std::max(0.0, std::min(corner.y, area.stageHeight() - back->style.height));
    addEventListener(PointerEvent::CLICK, this, &ContextMenuView::dispose);
    // The cover would no longer reach the edges, and a click beyond it not close the menu.
    area.addEventListener(Stage::RESIZE, this, &ContextMenuView::dispose);
}

std::shared_ptr<Sprite> ContextMenuView::makeRow(const ContextMenu::Item& item, double width) {
    auto row = std::make_shared<Sprite>();
    row->name = item.caption;
    // One unit narrower on each side, which keeps the panel's outline visible.
    Quad* highlight = row->add<Quad>(width - 2, kRowHeight, kHighlight).get();
    highlight->x = 1;
    highlight->alpha = 0;
    row->addChild(makeCaption(item, width - kIndent));
    if (!item.enabled) {
        // A disabled row returns before it gets a hand cursor, a highlight or its callback.
        row->alpha = kDisabledAlpha;
        return row;
    }
    row->handCursor = true;
    row->addEventListener(PointerEvent::OVER, highlight, [highlight] { highlight->alpha = 1; });
    row->addEventListener(PointerEvent::OUT, highlight, [highlight] { highlight->alpha = 0; });
    row->addEventListener(PointerEvent::CLICK, this, item.onSelect);
    return row;
}

}  // namespace platform
