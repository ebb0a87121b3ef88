#pragma once

#include <memory>
#include <string_view>

#include "platform/services/services.h"

namespace portal_engine {

class GalleryManager;
class IModule;
class ModuleAchivments;
class ModuleContextMenu;
class ModuleExternalAds;
class ModuleExternalApi;
class ModuleGameInfo;
class ModuleGetAvatar;
class ModuleGetChallenge;
class ModuleGetLevel;
class ModuleGetSet;
class ModuleIntro;
class ModuleLogin;
class ModuleMainBackground;
class ModuleMiniLanguageSelector;
class ModulePause;
class ModulePortalCommunicator;
class ModulePreloader;
class ModuleRateLevel;
class ModuleSaveAvatar;
class ModuleSendGallery;
class ModuleSendLevel;
class ModuleSendSet;
class ModuleSendUrlToFriends;
class ModuleSiteList;
class ModuleSubmitScore;
class ModuleTopPanel;
class ModuleViewAchivments;
class ModuleViewScore;
class MyShareAPI;
class SkinManager;

/// The engine's modules and managers, reached as members of `EngineGlobal`. Each is the run's one
/// instance of its class, made on first use; include its header to call it.
class ModuleRegistry {
public:
    static ModulePreloader& module_preloader();
    static ModuleMiniLanguageSelector& module_preloader_language_selector();
    static ModuleMainBackground& module_main_background();
    static ModuleIntro& module_intro();
    static ModulePause& module_pause();
    static ModuleContextMenu& module_context_menu();
    static ModuleGameInfo& module_game_info();
    static ModuleSiteList& module_site_list();
    static ModulePortalCommunicator& module_portal_communicator();
    static ModuleExternalAds& module_external_ads();
    static ModuleExternalApi& module_external_api();
    static ModuleLogin& module_login();
    static ModuleTopPanel& module_top_panel();
    static ModuleSubmitScore& module_submit_score();
    static ModuleViewScore& module_view_score();
    static ModuleAchivments& module_achivments();
    static ModuleViewAchivments& module_view_achivments();
    static ModuleSendSet& module_send_set();
    static ModuleSendLevel& module_send_level();
    static ModuleSendGallery& module_send_gallery();
    static ModuleSaveAvatar& module_save_avatar();
    static ModuleSendUrlToFriends& module_send_url();
    static ModuleRateLevel& module_rate_level();
    static ModuleGetSet& module_get_set();
    static ModuleGetLevel& module_get_level();
    static ModuleGetAvatar& module_get_avatar();
    static ModuleGetChallenge& module_get_challenge();
    static SkinManager& skin_manager();
    static GalleryManager& gallery_manager();
    static MyShareAPI& add_this();

    /// The module whose getter has that name, as a script gives it; null when there is none.
    static IModule* moduleByName(std::string_view name);
    /// Whether a getter has that name; makes no module.
    static bool hasModule(std::string_view name);

    /// Makes the getter of that class answer another instance from now on.
    template <class Module>
    static void setModule(std::shared_ptr<Module> module) {
        platform::provide<Module>(std::move(module));
    }
};

}  // namespace portal_engine
