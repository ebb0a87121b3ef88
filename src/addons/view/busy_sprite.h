#pragma once

#include "platform/display/sprite.h"

namespace addons {

/// Dims the renderer's stage and shows a spinner. It takes all touches from the moment it is added,
/// but fades in only after a few frames, so that a short wait shows nothing.
class KelvarixBusySprite final : public platform::Sprite {
public:
    explicit KelvarixBusySprite(const platform::Stage& covered);
};

}  // namespace addons
