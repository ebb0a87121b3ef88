/*
 * Carries out command lines. `execute` finds the command by the first word, starts the application
 * if the command needs it, runs the handler and turns its `Reply` into a record with "ok". Bad
 * input comes back as a refusal in the same form.
 */
#include "pilot/pilot.h"

#include <algorithm>

#include <fmt/format.h>

#include "pilot/commands/commands.h"
#include "pilot/stand_ins/stand_ins.h"
#include "platform/core/strings.h"

using namespace platform;

namespace pilot {
namespace {

Record refusal(std::string error) {
    return {{"ok", false}, {"error", std::move(error)}};
}

Record answerOf(const Command& command, const Reply& reply) {
    // Must be tested first: a misused reply has an empty `error` and would otherwise pass for
    // success.
    if (reply.misused) {
        const auto usage = fmt::format("usage: {} {}", command.name, command.arguments);
        return refusal(std::string(trim(usage)));
    }
    if (!reply.error.empty()) {
        return refusal(reply.error);
    }
    Record answer{{"ok", true}};
    for (const auto& [key, value] : reply.keys) {
        answer.set(key, value);
    }
    return answer;
}

}  // namespace

app::Program Pilot::program() {
    return {.name = "ostrevane-pilot",
            .summary =
                "Runs Ostrevane without a window, on a virtual clock. Reads commands from\n"
                "standard input and answers each with one line of JSON.",
            .epilogue = describeCommands(),
            .scripted = true};
}

Pilot::Pilot(app::Options options) : application_(std::move(options)) {
    provideStandIns();
}

Record Pilot::execute(std::string_view line) {
    Arguments arguments(line);
    const auto name = arguments.word();
    const auto command = std::ranges::find(allCommands(), name, &Command::name);
    if (command == allCommands().end()) {
        return refusal(fmt::format("unknown command \"{}\"", name));
    }
    // Refuses extra words after a command that takes none, as in "quit now". For the others `word`
    // is not called, so their arguments stay whole.
    if (command->arguments.empty() && !arguments.word().empty()) {
        return answerOf(*command, Reply::badArguments());
    }
    // The start comes before the handler checks its arguments, so even a misused `wait` starts the
    // application.
    if (!command->runsBeforeStart) {
        start();
    }
    return answerOf(*command, command->run(*this, arguments));
}

void Pilot::start() {
    if (!std::exchange(started_, true)) {
        application_.start();
    }
}

}  // namespace pilot
