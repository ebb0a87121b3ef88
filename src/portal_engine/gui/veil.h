#pragma once

#include <memory>

#include "platform/display/sprite.h"

namespace portal_engine {

/// The curtain over a dialog whose next page is on its way. While it shows, it takes every click.
class Veil final : public platform::Object {
public:
    /// It starts lifted.
    explicit Veil(std::shared_ptr<platform::Sprite> clip);

    void lay();
    void lift();

private:
    std::shared_ptr<platform::Sprite> clip_;
};

}  // namespace portal_engine
