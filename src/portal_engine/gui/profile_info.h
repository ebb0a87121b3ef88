#pragma once

#include <memory>

#include "platform/display/sprite.h"
#include "platform/display/text/text_field.h"

namespace portal_engine {

/// The signed-in player's avatar and nickname, in a skin's container with the children "avatar" and
/// "txt_name". It follows sign-in and sign-out by itself.
class ProfileInfo final : public platform::Object {
public:
    explicit ProfileInfo(const platform::Sprite& container);

    void update();

private:
    std::shared_ptr<platform::Sprite> avatar_;
    std::shared_ptr<platform::TextField> name_;
};

}  // namespace portal_engine
