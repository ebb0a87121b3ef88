#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "portal_engine/gui/panel_profile.h"
#include "portal_engine/gui/panel_slider.h"
#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

class RadioIcon;

/// The bar at the top edge of the game, with the player's profile, the switches and the language
/// flags. Unlike other dialogs it spans the stage, and hides only while the engine is modal.
class FormTopPanel final : public Form {
public:
    static constexpr std::string_view ON_CLICK_LOGIN_BUTTON = "on_click_login_button";
    /// Sign Out is dead from then on, until the player is signed out or `enableLogout` is called.
    static constexpr std::string_view ON_CLICK_LOGOUT_BUTTON = "on_click_logout_button";

    using Form::Form;

    void ini() override;
    /// Which parts show: profile, music, sound, language, pause and full screen.
    void iniData(const platform::List& arguments) override;
    void iniEvents() override;
    /// The panel outlives its module's listeners, so this only stops the countdown to its closing.
    void clearEvents() override;
    void clear() override;
    void activateForm(std::string_view type = {}) override;
    void deactivateForm(std::string_view /*type*/ = {},
                        platform::Callback<> /*hidden*/ = {}) override {}

    /// Lays the panel out when the stage has changed its width. It runs on every frame.
    void handlerStageResize2();

    /// Lets the player try again after a Sign Out that did not succeed.
    void enableLogout() { profile_->setLogoutPending(false); }

private:
    struct Parts {
        bool profile = false;
        bool music = false;
        bool sound = false;
        bool language = false;
        bool pause = false;
        bool fullScreen = false;
    };

    void handlerStageResize() override {}
    void onModalChange(const platform::Event& event);
    void layOut();
    /// Answers the left edge of what it has placed.
    double placeSwitches(double right);
    void fitProfile(double room);

    Parts parts_;
    double laidOutStageWidth_ = 0;
    std::optional<PanelProfile> profile_;
    std::optional<PanelSlider> slider_;
    std::vector<std::shared_ptr<RadioIcon>> switches_;
    std::shared_ptr<platform::Sprite> languages_;
};

}  // namespace portal_engine
