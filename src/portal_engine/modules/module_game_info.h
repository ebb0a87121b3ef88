#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/xml.h"
#include "platform/core/callback.h"
#include "portal_engine/modules/prototype_module_static.h"

namespace portal_engine {

/// The game's settings on the portal network: which features are on for the host that the game was
/// loaded from. Each getter answers its default until the document is in, which
/// `EngineEvent::GAME_INFO_ON_DATA` announces. One that cannot be had is replaced by the built-in.
class ModuleGameInfo final : public PrototypeModuleStatic {
public:
    bool loaded() const { return !game_info_.empty(); }
    /// Calls back once the settings are in; inside this call when they are already.
    void whenLoaded(platform::Callback<> task) const;
    const platform::Xml& game_info() const { return game_info_; }

    bool achivments() const { return flag("achivments", true); }
    bool top_score() const { return flag("top_score", true); }
    bool intro() const { return flag("intro", true); }
    bool preloader_logo() const { return flag("preloader_logo", true); }
    bool context_menu() const { return flag("context_menu", true); }

    bool top_panel() const { return containerFlag("top_panel"); }
    bool top_panel_profile() const { return flag("top_panel/profile", false); }
    bool top_panel_sound() const { return flag("top_panel/sound", false); }
    bool top_panel_music() const { return flag("top_panel/music", false); }
    bool top_panel_language() const { return flag("top_panel/language", false); }
    bool top_panel_pause() const { return flag("top_panel/pause", false); }
    bool top_panel_full_screen() const { return flag("top_panel/full_screen", false); }

    bool twitter() const { return flag("buttons/twitter", true); }
    bool facebook() const { return flag("buttons/facebook", true); }
    bool portal_logo() const { return flag("buttons/portal_logo", true); }
    bool partner_logo() const { return flag("buttons/partner_logo", true); }
    bool external_ads() const { return flag("buttons/external_ads", true); }
    bool menu_walkthrought() const { return flag("buttons/walkthrought", true); }
    bool menu_more_games() const { return flag("buttons/more_games", true); }
    bool menu_top_score() const { return flag("buttons/top_score", true); }
    bool send_set() const { return flag("buttons/send_set", false); }
    bool send_image_gallery() const { return flag("buttons/send_image_gallery", false); }
    bool apple_app_store() const { return flag("buttons/apple_app_store", false); }
    bool android_app_store() const { return flag("buttons/android_app_store", false); }
    bool blackberry_app_store() const { return flag("buttons/blackberry_app_store", false); }
    /// A button's flag by the name under which the API asks for it; off for any other name.
    bool getGameInfo(std::string_view name) const;

    bool api_kongregate() const { return containerFlag("api/kongregate"); }
    bool api_mindjolt() const { return containerFlag("api/mindjolt"); }
    bool api_newgrounds() const { return containerFlag("api/newgrounds"); }
    bool api_kizi() const { return containerFlag("api/kizi"); }
    std::string mindjold_api_id() const { return packed("api/mindjolt/mindjold_api_id"); }
    /// Not-a-number when the element's text is no number.
    double mindjold_leaderboard() const;
    std::string newgrounds_api_id() const { return packed("api/newgrounds/newgrounds_api_id"); }
    std::string newgrounds_encryption_key() const {
        return packed("api/newgrounds/newgrounds_encryption_key");
    }
    std::string kizi_game_name() const { return text("api/kizi/kizi_game_name"); }
    std::string kizi_encryption_key() const { return packed("api/kizi/kizi_encryption_key"); }

    /// These two belong to the document, whatever the host.
    bool mochiads() const;
    /// The network's options as texts; empty when it is off, or its "id" does not unpack.
    platform::Record mochiads_obj() const;

private:
    void startAction() override;
    void takeIn(const std::optional<platform::Xml>& document);

    // Paths lie below the parameters of the host's set.
    bool flag(std::string_view path, bool fallback) const;
    bool containerFlag(std::string_view path) const;
    std::string text(std::string_view path) const;
    std::string packed(std::string_view path) const;

    platform::Xml game_info_;
    pugi::xml_node params_;
};

}  // namespace portal_engine
