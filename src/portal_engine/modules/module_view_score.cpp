/*
 * Queries a page of scores by board, filter and amount, which are kept as script variables.
 * handlerGetScoreFirst checks a page and announces it, and followShownPage writes the page's
 * filter and board back into the variables. A new filter or board then changes one of them and
 * repeats the query, so each choice builds on what is shown.
 */
#include "portal_engine/modules/module_view_score.h"

#include <cmath>

#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/forms/form_view_score.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr std::string_view kBoard = "st_leader_board_id";
constexpr std::string_view kFilter = "st_filter";
constexpr std::string_view kQuery = ":gateway:game:set:get_score";
constexpr std::string_view kDialog = ":form:view_score";

}  // namespace

ModuleViewScore::ModuleViewScore()
    : PrototypeModule(MODULE_NAME, ModuleScript::builtIn("view_score")) {
    addCloseHandler("handlerOnCloseButton", EngineCloseEvent::VIEW_SCORE_ON_CLOSE_BUTTON);
    closeAtOnceWith(EngineCloseEvent::VIEW_SCORE_ON_CLOSE_BUTTON);
    addCloseHandler("handlerOnResult", EngineCloseEvent::VIEW_SCORE_ON_RESULT);
    addHandler("handlerGetScoreFirst", &ModuleViewScore::handlerGetScoreFirst);
}

void ModuleViewScore::activate(const List& arguments) {
    const double amount = argument(arguments, 2).toNumber();
    variables.set(kBoard, argument(arguments, 0).toText());
    variables.set(kFilter, EngineGlobal::getScoreFilter(argument(arguments, 1).text()));
    // Only an amount that is not a number gets the default. A 25 stays 25, and a zero is passed on
    // as it is.
    variables.set("n_amount", std::isnan(amount) ? GameGateway::kDefaultScoreRows : amount);
    PrototypeModule::activate();
}

void ModuleViewScore::iniEvents() {
    using Self = ModuleViewScore;
    auto& bus = EngineGlobal::engine();
    bus.addEventListener(EngineEvent::SCORE_LIST_ON_DATA, this, &Self::followShownPage);
    bus.addEventListener(EngineEvent::SCORE_LIST_CHANGE_FILTER, this, &Self::onFilterChosen);
    bus.addEventListener(EngineEvent::SCORE_LIST_CHANGE_LEADER_BOARD, this, &Self::onBoardChosen);
    PrototypeModule::iniEvents();
}

void ModuleViewScore::clearEvents() {
    // Removes the three listeners together; without this a closed module would go on querying at
    // each choice of filter or board.
    EngineGlobal::engine().removeEventListeners(this);
    PrototypeModule::clearEvents();
}

void ModuleViewScore::handlerGetScoreFirst(const RemotingReply& reply) {
    // The dialog reads the page once, as it shows it, and knows what it shows of it now: a field
    // that it does not show refuses nothing. The bus tells the rest of the module what it shows.
    auto* dialog = getFormByID<FormViewScore>(kDialog);
    // Without a dialog a good reply is enough. With one, the dialog may still turn the page down,
    // which gives the same alert as an error from the portal.
    if (reply.ok() && (!dialog || dialog->offer(reply.value))) {
        // Raised before the dialog is set, so that the variables already match the page when it
        // opens.
        EngineEvent::raise(EngineEvent::SCORE_LIST_ON_DATA, reply.value);
        execute(":form:view_score:set:view_score");
    } else {
        execute(":form:alert:set:error_get_score");
    }
}

void ModuleViewScore::followShownPage(const Event& event) {
    const Value& page = event.value()[GameGateway::LEADER_BOARD];
    variables.set(kFilter,
                  EngineGlobal::getScoreFilter(page[GameGateway::LEADER_BOARD_SORT].text()));
    // A page that names no current board leaves the old one in place, so the next query still has
    // a board to ask for. The filter is replaced in either case.
    if (const auto shown = FormViewScore::currentBoard(page[GameGateway::STRUCTURE].list())) {
        variables.set(kBoard, *shown);
    }
}

void ModuleViewScore::onFilterChosen(const Event& event) {
    // Board and amount stay as they were: after a change of filter the same board is asked for
    // again, with as many rows.
    variables.set(kFilter, event.value());
    execute(kQuery);
}

void ModuleViewScore::onBoardChosen(const Event& event) {
    variables.set(kBoard, event.value());
    execute(kQuery);
}

}  // namespace portal_engine
