#pragma once

#include <memory>
#include <vector>

#include "game/data/by_name.h"
#include "platform/display/sprite.h"

namespace game {

/// What a screen has made of one child of its layout.
struct FormElement {
    std::shared_ptr<platform::DisplayObject> obj;
    /// The named children of a composite child. They are not on the screen.
    std::vector<std::shared_ptr<platform::DisplayObject>> elems;
};

/// What a screen has built from its layout symbol.
struct FormVO {
    ByName<FormElement> dicFormElements;
};

}  // namespace game
