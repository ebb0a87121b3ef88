/*
 * Builds one context menu and keeps its contents in step with the chosen language. The constructor
 * fills the menu and subscribes to language changes, each of which fills it again; activate only
 * waits for the game settings and then hangs the menu on the stage's first child. Since the same
 * shared menu object is refilled in place, it need not be installed again.
 */
#include "portal_engine/modules/module_context_menu.h"

#include "platform/display/runtime_stage.h"
#include "platform/services/link_opener.h"
#include "platform/settings/settings.h"
#include "portal_api/classes/tavrolin_api_actions.h"
#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_api/tavrolin_api_links.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/module_game_info.h"

namespace portal_engine {

using namespace platform;
using namespace portal_api;

namespace {

constexpr std::string_view kCurrentMark = "♦  - ";
constexpr std::string_view kOtherMark = "◊  - ";

// Version 1.2 with engine 3.4 gives "(a.1.2 e.3.4)"; a portal notice, if set, stands before it
// with a space between.
std::string versionLine() {
    const auto versions =
        "(a." + EngineGlobal::game_info().version() + " e." + EngineGlobal::version() + ")";
    const auto& notice = settings().portal_notice;
    return notice.empty() ? versions : notice + " " + versions;
}

}  // namespace

ModuleContextMenu::ModuleContextMenu() : menu_(std::make_shared<ContextMenu>()) {
    fillMenu();
    ModuleContextMenu::iniEvents();
}

void ModuleContextMenu::activate(const List& /*arguments*/) {
    EngineGlobal::module_game_info().whenLoaded({this, &ModuleContextMenu::iniMenu});
}

void ModuleContextMenu::iniMenu() {
    // On a stage without children nothing is installed, as there is no root to take the menu.
    if (const auto& children = EngineGlobal::stage().children(); !children.empty()) {
        children.front()->contextMenu = getContextMenu();
    }
}

std::shared_ptr<ContextMenu> ModuleContextMenu::getContextMenu() const {
    return EngineGlobal::module_game_info().context_menu() ? menu_
                                                           : std::make_shared<ContextMenu>();
}

void ModuleContextMenu::iniEvents() {
    EngineGlobal::engine().addEventListener(EngineEvent::CHANGE_LANGUAGE, this,
                                            &ModuleContextMenu::fillMenu);
}

// Clears first, since it runs again at each language change and would otherwise double the items.
// Captions are translated here and do not follow the language by themselves.
void ModuleContextMenu::fillMenu() {
    menu_->items.clear();
    addLink(EngineDictionary::MORE_GAMES, TavrolinApiLinks::TO_PORTAL_BY_MORE_GAMES_CONTEXT_MENU,
            false);
    addLink(EngineDictionary::BECOME_A_FUN_ON_FACEBOOK, TavrolinApiLinks::TO_FACEBOOK, true);
    addLink(EngineDictionary::FOLLOW_US_ON_TWITTER, TavrolinApiLinks::TO_TWITTER, false);
    if (EngineGlobal::game_info().multilanguage()) {
        addLanguages();
    }
    menu_->items.push_back({.caption = versionLine(), .separatorBefore = true, .enabled = false});
}

// The callback keeps the view and not the text, so the link must outlive the menu item, as a
// constant does.
void ModuleContextMenu::addLink(std::string_view phrase, std::string_view link, bool separated) {
    const auto open = [link] {
        EngineGlobal::engine().action({TavrolinApiActions::NAVIGATE, link});
    };
    // Offline the item is shown but takes no choice, since opening its link is all it does.
    menu_->items.push_back({.caption = EngineDictionary::getTranslationByName(phrase),
                            .separatorBefore = separated,
                            .enabled = canOpenLinks(),
                            .onSelect = {this, open}});
}

// Only the first language gets a separator, which sets the group apart from the links. With
// English and German listed and German current, English gets the separator and the hollow mark,
// German the filled one. Each callback holds its own code, because the loop variable is gone by
// the time of a choice.
void ModuleContextMenu::addLanguages() {
    bool first = true;
    for (const auto& code : EngineGlobal::game_info().languages()) {
        const auto mark = code == EngineDictionary::language() ? kCurrentMark : kOtherMark;
        menu_->items.push_back({
            .caption = std::string(mark) + EngineDictionary::getLanguageByName(code),
            .separatorBefore = first,
            .onSelect = {this, [code] { EngineDictionary::setLanguage(code); }},
        });
        first = false;
    }
}

}  // namespace portal_engine
