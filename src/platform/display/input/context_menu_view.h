#pragma once

#include <memory>

#include "platform/display/input/context_menu.h"
#include "platform/display/sprite.h"

namespace platform {

/// An open context menu. It covers the runtime's stage and goes with the next click, wherever that
/// is.
class ContextMenuView final : public Sprite {
public:
    /// The menu's corner lies at `corner`, or as near to it as the stage allows.
    ContextMenuView(const ContextMenu& menu, Point corner);

private:
    std::shared_ptr<Sprite> makeRow(const ContextMenu::Item& item, double width);
};

}  // namespace platform
