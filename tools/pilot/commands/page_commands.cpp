/*
 * Plays the part of the web page around the game: `page` sets the answer to a function the game
 * may call, and `page-call` calls into the game. Both work on the `ScriptedPage` behind the
 * `PageBridge` service, and fail where there is none.
 */
#include "pilot/commands/commands.h"
#include "pilot/stand_ins/scripted_page.h"
#include "platform/codec/json.h"
#include "platform/services/services.h"

using namespace platform;

namespace pilot {
namespace {

ScriptedPage* hostingPage() {
    // Null both when no bridge is provided and when the bridge is of another kind.
    return dynamic_cast<ScriptedPage*>(service<PageBridge>());
}

Reply noPage() {
    return Reply::failure("only --platform browser has a hosting page");
}

Reply page(Pilot& /*pilot*/, Arguments arguments) {
    const auto function = arguments.word();
    // The JSON is parsed before the page is looked for, so malformed JSON is answered with the
    // usage on every platform.
    auto answer = parseJson(arguments.rest());
    if (!answer) {
        return Reply::badArguments();
    }
    if (!hostingPage()) {
        return noPage();
    }
    hostingPage()->setAnswer(function, std::move(*answer));
    return {};
}

Reply pageCall(Pilot& /*pilot*/, Arguments arguments) {
    const std::string callback(arguments.word());
    const auto values = arguments.lastList();
    if (callback.empty() || !values) {
        return Reply::badArguments();
    }
    if (!hostingPage()) {
        return noPage();
    }
    // The application has been started by now, since this command does not run before the start,
    // so the game has had its chance to offer callbacks.
    if (!hostingPage()->callBack(callback, *values)) {
        return Reply::failure("the game offers no callback \"" + callback + "\"");
    }
    return {};
}

}  // namespace

Commands pageCommands() {
    return {
        {.name = "page",
         .arguments = "FUNCTION JSON",
         .summary = "Set what a page function answers; given first, it holds from the start",
         .run = page,
         .runsBeforeStart = true},
        {"page-call", "CALLBACK [LIST]", "Call into the game as the page, with a JSON list",
         pageCall},
    };
}

}  // namespace pilot
