/*
 * Waits for the result of saving the medals, then requests the list for the current tab and shows
 * it. onSaved decides between the request, a sign-in and an alert, while a newly chosen tab goes
 * straight to requestList. Each way that yields a list ends in showList, even an empty one. The
 * tab lives in a script variable, which the request and the display share.
 */
#include "portal_engine/modules/module_view_achivments.h"

#include <utility>

#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/module_achivments.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/structure/structure_achivment.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr std::string_view kTab = "st_tab_id";
constexpr std::string_view kShowAlert = ":form:alert:set:error_remoting_get_achivments";

}  // namespace

ModuleViewAchivments::ModuleViewAchivments()
    : PrototypeModule(MODULE_NAME, ModuleScript::builtIn("view_achivments")) {
    using Self = ModuleViewAchivments;
    addCloseHandler("handlerOnCloseButton", EngineCloseEvent::VIEW_ACHIVMENTS_CLOSE_BUTTON);
    closeAtOnceWith(EngineCloseEvent::VIEW_ACHIVMENTS_CLOSE_BUTTON);
    addHandler("saveTakedAchivments", &Self::saveTakedAchivments);
    addHandler("saveAgain", &Self::saveAgain);
    addHandler("handlerRemotingGetAchivments", &Self::handlerRemotingGetAchivments);
    // Set in the constructor and not in iniEvents, which would put the player's last choice back
    // to all medals at each opening.
    variables.set(kTab, GameGateway::ACHIVMENT_FILTER_ALL);
}

void ModuleViewAchivments::iniEvents() {
    EngineGlobal::engine().addEventListener(EngineEvent::ACHIVMENT_LIST_CHANGE_TAB, this,
                                            &ModuleViewAchivments::onTabChosen);
    PrototypeModule::iniEvents();
}

void ModuleViewAchivments::clearEvents() {
    // Cleared with the run, so that the next opening may offer the sign-in once more.
    sessionRefused_ = false;
    // This also takes away a save listener that is still waiting, so a late result does not open
    // the list after the module has closed.
    EngineGlobal::engine().removeEventListeners(this);
    PrototypeModule::clearEvents();
}

void ModuleViewAchivments::saveTakedAchivments() {
    // The medals module starts the save by itself, a frame after the sign-in.
    EngineGlobal::engine().addEventListener(EngineEvent::SAVE_ACHIVMENT_LIST_RESULT, this,
                                            &ModuleViewAchivments::onSaved);
}

void ModuleViewAchivments::saveAgain() {
    sessionRefused_ = false;
    // The listener goes in before the save starts, so that even an immediate result is heard.
    saveTakedAchivments();
    EngineGlobal::module_achivments().saveTakenAchivments();
}

void ModuleViewAchivments::onSaved(const Event& event) {
    // The listener serves one result. Left in place, it would request the list again after any
    // later save.
    EngineGlobal::engine().removeEventListeners(EngineEvent::SAVE_ACHIVMENT_LIST_RESULT, this);
    const RemotingReply result(event.value());
    if (result.ok()) {
        requestList();
    } else if (event.value()[GameGateway::ERROR].text() == RemotingEngineEvent::ERROR) {
        execute(kShowAlert);
    } else if (result.code == GameGateway::SESSION_ERROR && !std::exchange(sessionRefused_, true)) {
        // Only once: a session that passes the sign-in and is refused here all the same would go
        // round for ever, with nothing for the player to close.
        execute(":module:login:set:login_for_view_friends_achivments");
    } else {
        execute(":form:alert:set:error_save_achivments");
    }
}

void ModuleViewAchivments::onTabChosen(const Event& event) {
    variables.set(kTab, event.value());
    requestList();
}

void ModuleViewAchivments::requestList() {
    if (EngineGlobal::module_game_info().achivments()) {
        execute(":gateway:game:set:get_achivments");
    } else {
        // With the medals off nothing is requested, but the empty list still raises the event and
        // opens the dialog.
        showList({}, variables[kTab]);
    }
}

void ModuleViewAchivments::handlerRemotingGetAchivments(const RemotingReply& reply) {
    const Value& rows = reply.value[GameGateway::ACHIVMENTS];
    const Value& tab = reply.value[GameGateway::ACHIVMENTS_SORT];
    if (reply.ok() && rows.isList()) {
        // The reply may name the tab that it was made for; if that is not text, the tab asked for
        // is used.
        showList(rows.list(), tab.isText() ? tab : variables[kTab]);
    } else {
        execute(kShowAlert);
    }
}

void ModuleViewAchivments::showList(const List& rows, Value tab) {
    List medals;
    for (const Value& row : rows) {
        // Rows that are not records are dropped, so the list shown can be shorter than the one
        // received.
        if (row.isRecord()) {
            medals.emplace_back(std::make_shared<StructureAchivment>(row));
        }
    }
    // The variable takes the list before the event below moves it away; in the other order it
    // could be left empty.
    variables.set("arr_achivments", medals);
    EngineEvent::raise(EngineEvent::VIEW_ACHIVMENT_LIST_ON_DATA,
                       Record{{"value", std::move(medals)},
                              {"filter", std::move(tab)},
                              {"error", GameGateway::NO_ERROR}});
    execute(":form:view_achivments:set:view_achivments");
}

}  // namespace portal_engine
