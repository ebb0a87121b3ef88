#pragma once

#include <string>
#include <vector>

#include "platform/core/callback.h"

namespace platform {

/// A right-click menu. The runtime has no items of its own, so one without items does not open.
class ContextMenu final : public Object {
public:
    struct Item {
        std::string caption;
        bool separatorBefore = false;
        bool enabled = true;
        Callback<> onSelect;
    };

    std::vector<Item> items;
};

}  // namespace platform
