/*
 * Gives access to the engine's modules, either by a typed accessor or by a name at run time. Both
 * ways end in the same entry template, so a module asked for by name is chosen by the same rule as
 * one asked for by type. The name table holds functions instead of modules, so a lookup resolves
 * just the module that was found. The registry stores no module itself.
 */
#include "portal_engine/module_registry.h"

#include <algorithm>

#include "portal_engine/modules/gallery/gallery_manager.h"
#include "portal_engine/modules/module_achivments.h"
#include "portal_engine/modules/module_context_menu.h"
#include "portal_engine/modules/module_external_ads.h"
#include "portal_engine/modules/module_external_api.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/module_get_avatar.h"
#include "portal_engine/modules/module_get_challenge.h"
#include "portal_engine/modules/module_get_level.h"
#include "portal_engine/modules/module_get_set.h"
#include "portal_engine/modules/module_intro.h"
#include "portal_engine/modules/module_login.h"
#include "portal_engine/modules/module_main_background.h"
#include "portal_engine/modules/module_mini_language_selector.h"
#include "portal_engine/modules/module_pause.h"
#include "portal_engine/modules/module_portal_communicator.h"
#include "portal_engine/modules/module_preloader.h"
#include "portal_engine/modules/module_rate_level.h"
#include "portal_engine/modules/module_save_avatar.h"
#include "portal_engine/modules/module_send_gallery.h"
#include "portal_engine/modules/module_send_level.h"
#include "portal_engine/modules/module_send_set.h"
#include "portal_engine/modules/module_send_url_to_friends.h"
#include "portal_engine/modules/module_site_list.h"
#include "portal_engine/modules/module_submit_score.h"
#include "portal_engine/modules/module_top_panel.h"
#include "portal_engine/modules/module_view_achivments.h"
#include "portal_engine/modules/module_view_score.h"
#include "portal_engine/modules/skins/skin_manager.h"
#include "portal_engine/my_share_api.h"

namespace portal_engine {
namespace {

// A service registered for the type takes precedence; otherwise the per-run instance is used. The
// choice is made anew at each call, so callers that keep the reference would not notice a service
// registered afterwards.
template <class Module>
Module& entry() {
    Module* replacement = platform::service<Module>();
    return replacement ? *replacement : platform::perRun<Module>();
}

// Gives every module type a function of one common signature, which lets the table hold them side
// by side. The module has to derive from IModule, and its full definition must be included for the
// conversion to compile.
template <class Module>
IModule& asModule() {
    return entry<Module>();
}

// Pairs a public name with the function that resolves its module on demand.
struct NamedModule {
    std::string_view name;
    IModule& (*get)();
};

// The names are matched as they stand here, so changing one breaks callers that look it up by
// text. A new module needs a row here to be found by name and an accessor below to be reached by
// type; nothing ties the two together at compile time.
constexpr NamedModule kModules[] = {
    {"module_preloader", asModule<ModulePreloader>},
    {"module_preloader_language_selector", asModule<ModuleMiniLanguageSelector>},
    {"module_main_background", asModule<ModuleMainBackground>},
    {"module_intro", asModule<ModuleIntro>},
    {"module_pause", asModule<ModulePause>},
    {"module_context_menu", asModule<ModuleContextMenu>},
    {"module_game_info", asModule<ModuleGameInfo>},
    {"module_site_list", asModule<ModuleSiteList>},
    {"module_portal_communicator", asModule<ModulePortalCommunicator>},
    {"module_external_ads", asModule<ModuleExternalAds>},
    {"module_external_api", asModule<ModuleExternalApi>},
    {"module_login", asModule<ModuleLogin>},
    {"module_top_panel", asModule<ModuleTopPanel>},
    {"module_submit_score", asModule<ModuleSubmitScore>},
    {"module_view_score", asModule<ModuleViewScore>},
    {"module_achivments", asModule<ModuleAchivments>},
    {"module_view_achivments", asModule<ModuleViewAchivments>},
    {"module_send_set", asModule<ModuleSendSet>},
    {"module_send_level", asModule<ModuleSendLevel>},
    {"module_send_gallery", asModule<ModuleSendGallery>},
    {"module_save_avatar", asModule<ModuleSaveAvatar>},
    {"module_send_url", asModule<ModuleSendUrlToFriends>},
    {"module_rate_level", asModule<ModuleRateLevel>},
    {"module_get_set", asModule<ModuleGetSet>},
    {"module_get_level", asModule<ModuleGetLevel>},
    {"module_get_avatar", asModule<ModuleGetAvatar>},
    {"module_get_challenge", asModule<ModuleGetChallenge>},
    {"skin_manager", asModule<SkinManager>},
};

}  // namespace

ModulePreloader& ModuleRegistry::module_preloader() {
    return entry<ModulePreloader>();
}

// The name and the type differ here, and the table pairs them the same way.
ModuleMiniLanguageSelector& ModuleRegistry::module_preloader_language_selector() {
    return entry<ModuleMiniLanguageSelector>();
}

ModuleMainBackground& ModuleRegistry::module_main_background() {
    return entry<ModuleMainBackground>();
}

ModuleIntro& ModuleRegistry::module_intro() {
    return entry<ModuleIntro>();
}

ModulePause& ModuleRegistry::module_pause() {
    return entry<ModulePause>();
}

ModuleContextMenu& ModuleRegistry::module_context_menu() {
    return entry<ModuleContextMenu>();
}

ModuleGameInfo& ModuleRegistry::module_game_info() {
    return entry<ModuleGameInfo>();
}

ModuleSiteList& ModuleRegistry::module_site_list() {
    return entry<ModuleSiteList>();
}

ModulePortalCommunicator& ModuleRegistry::module_portal_communicator() {
    return entry<ModulePortalCommunicator>();
}

ModuleExternalAds& ModuleRegistry::module_external_ads() {
    return entry<ModuleExternalAds>();
}

ModuleExternalApi& ModuleRegistry::module_external_api() {
    return entry<ModuleExternalApi>();
}

ModuleLogin& ModuleRegistry::module_login() {
    return entry<ModuleLogin>();
}

ModuleTopPanel& ModuleRegistry::module_top_panel() {
    return entry<ModuleTopPanel>();
}

ModuleSubmitScore& ModuleRegistry::module_submit_score() {
    return entry<ModuleSubmitScore>();
}

ModuleViewScore& ModuleRegistry::module_view_score() {
    return entry<ModuleViewScore>();
}

ModuleAchivments& ModuleRegistry::module_achivments() {
    return entry<ModuleAchivments>();
}

ModuleViewAchivments& ModuleRegistry::module_view_achivments() {
    return entry<ModuleViewAchivments>();
}

ModuleSendSet& ModuleRegistry::module_send_set() {
    return entry<ModuleSendSet>();
}

ModuleSendLevel& ModuleRegistry::module_send_level() {
    return entry<ModuleSendLevel>();
}

ModuleSendGallery& ModuleRegistry::module_send_gallery() {
    return entry<ModuleSendGallery>();
}

ModuleSaveAvatar& ModuleRegistry::module_save_avatar() {
    return entry<ModuleSaveAvatar>();
}

// Its name in the table is "module_send_url", shorter than that of the type.
ModuleSendUrlToFriends& ModuleRegistry::module_send_url() {
    return entry<ModuleSendUrlToFriends>();
}

ModuleRateLevel& ModuleRegistry::module_rate_level() {
    return entry<ModuleRateLevel>();
}

ModuleGetSet& ModuleRegistry::module_get_set() {
    return entry<ModuleGetSet>();
}

ModuleGetLevel& ModuleRegistry::module_get_level() {
    return entry<ModuleGetLevel>();
}

ModuleGetAvatar& ModuleRegistry::module_get_avatar() {
    return entry<ModuleGetAvatar>();
}

ModuleGetChallenge& ModuleRegistry::module_get_challenge() {
    return entry<ModuleGetChallenge>();
}

// The skin manager is also in the name table, so it can be handled as an IModule.
SkinManager& ModuleRegistry::skin_manager() {
    return entry<SkinManager>();
}

// This one has no row in the table: moduleByName("gallery_manager") gives null, and the accessor
// is the way to reach it.
GalleryManager& ModuleRegistry::gallery_manager() {
    return entry<GalleryManager>();
}

// Likewise absent from the table, so hasModule("add_this") is false.
MyShareAPI& ModuleRegistry::add_this() {
    return entry<MyShareAPI>();
}

// The search compares whole names, case included. For "module_intro" it finds the row, calls
// asModule<ModuleIntro> and returns the address of the module that entry picked. An unknown or
// empty name gives null, which the caller has to check. The module is not owned by the caller.
IModule* ModuleRegistry::moduleByName(std::string_view name) {
    const auto* found = std::ranges::find(kModules, name, &NamedModule::name);
    return found != std::end(kModules) ? &found->get() : nullptr;
}

// Looks at the names alone and calls no row's function, so asking does not resolve the module,
// unlike a null test on moduleByName.
bool ModuleRegistry::hasModule(std::string_view name) {
    return std::ranges::find(kModules, name, &NamedModule::name) != std::end(kModules);
}

}  // namespace portal_engine
