#pragma once

#include <array>
#include <memory>

#include "portal_engine/gui/multilanguage_simple_button.h"

namespace portal_engine {

/// The player's part of the top panel: avatar, nickname, counts, links into the portal profile, and
/// Sign In or Sign Out. It follows sign-in and sign-out by itself.
class PanelProfile final : public platform::Object {
public:
    using Button = std::shared_ptr<MultilanguageSimpleButton>;

    /// `indicator` is the sign-in light, which lies outside the part's own container.
    PanelProfile(std::shared_ptr<platform::Sprite> container,
                 std::shared_ptr<platform::MovieClip> indicator);

    platform::Sprite& container() const { return *container_; }
    const Button& loginButton() const { return login_; }
    const Button& logoutButton() const { return logout_; }
    /// Sign Out is dimmed and dead while the portal is being asked.
    void setLogoutPending(bool pending);

private:
    void update();

    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<platform::MovieClip> indicator_;
    Button login_;
    Button logout_;
    MultilanguageTextField info_;
};

}  // namespace portal_engine
