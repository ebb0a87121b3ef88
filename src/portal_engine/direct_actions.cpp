/*
 * Runs the API actions that are done at once, by looking the action's name up in three tables in
 * turn: commands, queries and skin elements. `runDirectAction` wraps the argument list in a `Call`
 * and hands it to the row's function, which reads its arguments by place and passes the work on to
 * the engine's modules. A command ends in an optional that holds an absent value, while an empty
 * optional tells the caller that no table has the name. No state is kept here: what is read or
 * changed belongs to `EngineGlobal` and to the language, music and sound classes.
 */
#include "portal_engine/direct_actions.h"

#include <algorithm>

#include "platform/display/input/context_menu.h"
#include "portal_api/classes/tavrolin_api_actions.h"
#include "portal_api/classes/tavrolin_api_game_info.h"
#include "portal_api/classes/tavrolin_api_internal_event.h"
#include "portal_api/portal_logos.h"
#include "portal_api/tavrolin_api_links.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/engine_links.h"
#include "portal_engine/engine_music.h"
#include "portal_engine/engine_sound.h"
#include "portal_engine/modules/module_achivments.h"
#include "portal_engine/modules/module_context_menu.h"
#include "portal_engine/modules/module_external_api.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/module_get_avatar.h"
#include "portal_engine/modules/module_get_challenge.h"
#include "portal_engine/modules/module_get_level.h"
#include "portal_engine/modules/module_get_set.h"
#include "portal_engine/modules/module_portal_communicator.h"
#include "portal_engine/modules/module_top_panel.h"
#include "portal_engine/modules/skins/skin_manager.h"
#include "portal_engine/modules/structure/structure_challenge.h"

namespace portal_engine {

using namespace platform;
using namespace portal_api;

namespace {

using Actions = TavrolinApiActions;

/// One action as it came. Its arguments count from 1, after the name.
struct Call {
    // Both members are references, so a `Call` must not outlive the list and the tracker that it
    // was made from. `runDirectAction` builds one on its stack for a single run.
    const List& arguments;
    const EngineTracker& tracker;

    const Value& operator[](std::size_t index) const { return argument(arguments, index); }
};

/// The parts of a game's page that the hosting page may prefer to show by itself.
constexpr std::string_view kPageSections[] = {
    TavrolinApiLinks::TO_GAME_ACHIVMENTS, TavrolinApiLinks::TO_GAME_SCORE,
    TavrolinApiLinks::TO_GAME_SHARE,      TavrolinApiLinks::TO_GAME_WALKTHROUGH,
    TavrolinApiLinks::TO_GAME_LEVELS,     TavrolinApiLinks::TO_GAME_IMAGE_GALLERY,
};

// Keeps an argument that was not given apart from an empty text. The difference counts: without a
// value `setLanguage` leaves the language alone and `openAddress` opens nothing.
std::optional<std::string> textOf(const Value& value) {
    return value.isNone() ? std::nullopt : std::optional(value.toText());
}

// For an absent argument `setMusic` and `setSound` pass the current setting, so the call sets
// again what already holds instead of switching it off.
bool flagOr(const Value& value, bool current) {
    return value.isNone() ? current : value.toFlag();
}

/// The API asks for the site and the partner while it prepares the start action. Without an answer
/// it keeps the names that the game gave.
Value onceStarted(Value answer) {
    // The test looks at the game's own information, stored by `Engine::takeStartArguments`, and
    // not at the `EngineGlobal` name that is being answered.
    return EngineGlobal::game_info().site_name().empty() ? Value() : std::move(answer);
}

// Serves the element table and also the portal logo, whose class name depends on the site and so
// cannot stand in a constant row.
Value formElement(std::string_view className) {
    return EngineGlobal::skin_manager().getElementFromSkin(SkinManager::FORMS_SKIN, className);
}

Value partnerLogo() {
    return EngineGlobal::skin_manager().getElementFromSkin(SkinManager::PRELOADER_FRIEND_SKIN,
                                                           "Logo");
}

// Gives a link only when the partner's skin is found and its `skin()` is set. Otherwise a click on
// the partner's logo is tracked but opens nothing.
std::optional<std::string> partnerLink() {
    const auto partner =
        EngineGlobal::skin_manager().getSkinFast(SkinManager::PRELOADER_FRIEND_SKIN);
    return partner && partner->skin() ? std::optional(partner->link()) : std::nullopt;
}

bool gameFlag(const Value& name) {
    return EngineGlobal::module_game_info().getGameInfo(name.toText());
}

// The only row of `kQueries` whose function calls `trackApi`; the two link actions record a click
// event instead.
Value medals(const Call& call) {
    call.tracker.trackApi(Actions::GET_MEDALS);
    return EngineGlobal::module_achivments().getAchivmentsList();
}

// The order of the test matters: `linkSelect` is called only for a target in `kPageSections`, so
// the hosting page is not asked about other links. When this is true, `navigate` opens nothing
// itself.
bool isShownByPage(std::string_view target) {
    return std::ranges::count(kPageSections, target) > 0 &&
           EngineGlobal::module_portal_communicator().linkSelect(target);
}

// The click is tracked before the target is examined, so it counts whatever follows. The partner's
// logo opens the link of the partner's skin in a new window, a section that the page shows needs
// nothing more, and any other target becomes an address through `EngineLinks`. The answer is true
// in each case, so it does not tell whether a page opened.
Value navigate(const Call& call) {
    const std::string target = call[1].toText();
    call.tracker.trackEvent(TavrolinApiTrackerActions::TRACKER_CLICK, target);
    if (target == TavrolinApiLinks::TO_PARTNER_BY_LOGO) {
        if (const auto link = partnerLink()) {
            EngineGlobal::getURL(*link, EngineGlobal::kNewWindow, target);
        }
    } else if (!isShownByPage(target)) {
        EngineGlobal::navigateTo(EngineLinks::getURL(target));
    }
    return true;
}

// The arguments are the address, the window and the name of the click. The name is used twice, for
// the tracker and as the last argument of `getURL`, and it is tracked even when there is no
// address to open.
Value openAddress(const Call& call) {
    call.tracker.trackEvent(TavrolinApiTrackerActions::TRACKER_CLICK, call[3].toText());
    if (const auto address = textOf(call[1])) {
        EngineGlobal::getURL(*address, call[2].toTextOr(EngineGlobal::kNewWindow), textOf(call[3]));
    }
    return true;
}

// Without a code the language stays, yet `EngineDictionary::setLanguage` still raises its change
// event.
void setLanguage(const Call& call) {
    EngineDictionary::setLanguage(textOf(call[1]));
}

void setMusic(const Call& call) {
    EngineMusic::setMusic(flagOr(call[1], EngineMusic::music()));
}

void setSound(const Call& call) {
    EngineSound::setSound(flagOr(call[1], EngineSound::sound()));
}

void iniTopPanel(const Call& call) {
    // The action names sound before music, and the panel music before sound.
    EngineGlobal::module_top_panel().iniPanel(call[1].toFlag(), call[3].toFlag(), call[2].toFlag(),
                                              call[4].toFlag(), call[5].toFlag(), call[6].toFlag());
}

void trackForGame(const Call& call) {
    call.tracker.trackEvent(call[1].toText(), call[2].toText(), call[3].toNumber());
}

// Sets the object's visibility from a flag of the game information, once, at the time of the call.
// An argument that is not a `DisplayObject` is passed over without an error.
void associate(const Call& call) {
    if (const auto object = call[1].as<DisplayObject>()) {
        object->visible = gameFlag(call[2]);
    }
}

// The medal goes to two receivers, the achievements module and then the external API, with the
// same id, name and number. A change to what is passed must be made in both calls.
void unlockMedal(const Call& call) {
    const std::string id = call[1].toText();
    const std::string name = call[2].toText();
    EngineGlobal::module_achivments().takeAchivment(id, name, call[3].toNumber());
    EngineGlobal::module_external_api().unlock_achivment(id, name, call[3].toNumber());
}

// Only the first argument is turned into text; the other three go on as the game gave them.
void iniExternalDisplayObject(const Call& call) {
    EngineGlobal::module_external_api().setExternalDisplayObject(
        {call[1].toText(), call[2], call[3], call[4]});
}

// A row of an action table. The result type divides the tables: `void` for commands, whose absent
// answer `runDirectAction` supplies, and `Value` for queries. As `run` is a plain function
// pointer, a lambda in a row cannot capture anything.
template <class Result>
struct Action {
    std::string_view name;
    Result (*run)(const Call&);
};

// Searched before the other two tables, so a name that stood here as well as there would always
// run as a command.
constexpr Action<void> kCommands[] = {
    {Actions::SET_LANGUAGE, setLanguage},
    {Actions::SET_MUSIC, setMusic},
    {Actions::SET_SOUND, setSound},
    {Actions::INI_TOP_PANEL, iniTopPanel},
    {Actions::TRACK_EVENT, trackForGame},
    {Actions::ASSOCIATE, associate},
    {Actions::UNLOCK_MEDAL, unlockMedal},
    {Actions::INI_EXTERNAL_DISPLAY_OBJECT, iniExternalDisplayObject},
};

// The `auto&` parameters take the type `const Call` from the function pointer in the row. The
// lambdas without `-> Value` call helpers that return a `Value` already; the others convert their
// result to one, as the pointer's type demands.
constexpr Action<Value> kQueries[] = {
    {Actions::NAVIGATE, navigate},
    {Actions::GETURL, openAddress},
    {Actions::GET_MEDALS, medals},
    {Actions::GET_LANGUAGE, [](auto&) -> Value { return EngineDictionary::language(); }},
    {Actions::GET_MUSIC, [](auto&) -> Value { return EngineMusic::music(); }},
    {Actions::GET_SOUND, [](auto&) -> Value { return EngineSound::sound(); }},
    {Actions::GET_SITE_NAME, [](auto&) { return onceStarted(EngineGlobal::site_name()); }},
    {Actions::GET_PARTNER_NAME, [](auto&) { return onceStarted(EngineGlobal::partner_name()); }},
    {Actions::GET_PARTNER_LINK, [](auto&) -> Value { return partnerLink(); }},
    {Actions::GET_PARTNER_LOGO, [](auto&) { return partnerLogo(); }},
    {Actions::GET_PORTAL_LOGO,
     [](auto&) { return formElement(portalLogoClass(EngineGlobal::site_name())); }},
    {Actions::GET_CURRENT_SET,
     [](auto&) -> Value { return EngineGlobal::module_get_set().getGlobalSet(); }},
    {Actions::GET_CURRENT_LEVEL,
     [](auto&) -> Value { return EngineGlobal::module_get_level().getGlobalLevel(); }},
    {Actions::GET_CURRENT_LEVEL_INFO,
     [](auto&) -> Value { return EngineGlobal::module_get_level().getGlobalLevelInfo(); }},
    {Actions::GET_CURRENT_AVATAR,
     [](auto&) -> Value { return EngineGlobal::module_get_avatar().getGlobalAvatar(); }},
    {Actions::GET_CURRENT_CHALLENGE,
     [](auto&) -> Value { return EngineGlobal::module_get_challenge().challenge(); }},
    {Actions::GET_CONTEXT_MENU,
     [](auto&) -> Value { return EngineGlobal::module_context_menu().getContextMenu(); }},
    {Actions::GET_EXTERNAL_API,
     [](auto& call) -> Value {
         return EngineGlobal::module_external_api().getApi(call[1].toText());
     }},
    {TavrolinApiInternalEvent::GET_GAME_INFO,
     [](auto& call) -> Value { return gameFlag(call[1]); }},
};

/// The queries that answer a new element of the dialogs' skin.
struct ElementQuery {
    std::string_view name;
    std::string_view className;
};

// These queries differ only in the class name, so a row holds data instead of a function.
// `runDirectAction` passes the name to `formElement`.
constexpr ElementQuery kElementQueries[] = {
    {Actions::GET_PRINT_IMAGE_BUTTON, "AssetButtonPrint"},
    {Actions::GET_SEND_SET_BUTTON, "AssetButtonSendSet"},
    {Actions::GET_SEND_IMAGE_GALLERY_BUTTON, "AssetButtonSendGallery"},
    {Actions::GET_SAVE_IMAGE_BUTTON, "AssetButtonSave"},
    {Actions::GET_FACEBOOK_LOGO, "AssetFacebookButtonSkin"},
    {Actions::GET_TWITTER_LOGO, "AssetTwitterButtonSkin"},
    {Actions::GET_APPLE_APP_STORE_LOGO, "AssetAppStore"},
    {Actions::GET_ANDROID_APP_STORE_LOGO, "AssetAndroid"},
    {Actions::GET_BLACKBERRY_APP_STORE_LOGO, "AssetBlackBerry"},
};

// Works for any row type that has a `name`. The result points into the table itself, which is a
// constant at namespace scope, so it stays valid.
template <class Row, std::size_t size>
const Row* findRow(const Row (&table)[size], std::string_view name) {
    const Row* row = std::ranges::find(table, name, &Row::name);
    return row != std::end(table) ? row : nullptr;
}

}  // namespace

std::optional<Value> runDirectAction(const List& arguments, const EngineTracker& tracker) {
    const Call call{arguments, tracker};
    const std::string& name = call[0].text();
    if (const auto* command = findRow(kCommands, name)) {
        command->run(call);
        return Value();
    }
    if (const auto* query = findRow(kQueries, name)) {
        return query->run(call);
    }
    if (const auto* element = findRow(kElementQueries, name)) {
        return formElement(element->className);
    }
    return std::nullopt;
}

}  // namespace portal_engine
