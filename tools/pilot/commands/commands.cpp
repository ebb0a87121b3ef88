/*
 * Joins the command lists of the areas into one table, built on first use and then shared by the
 * lookup in `Pilot::execute` and by the help text.
 */
#include "pilot/commands/commands.h"

#include <fmt/format.h>

namespace pilot {
namespace {

Commands joinAreas() {
    const Commands areas[] = {
        hostCommands(), inputCommands(), screenCommands(),
        gameCommands(), pageCommands(),  apiCommands(),
    };
    Commands all;
    for (const Commands& area : areas) {
        all.insert(all.end(), area.begin(), area.end());
    }
    return all;
}

}  // namespace

const Commands& allCommands() {
    static const Commands all = joinAreas();
    return all;
}

std::string describeCommands() {
    std::string table = "Commands, one a line; points are screen pixels:";
    for (const Command& command : allCommands()) {
        const auto usage = fmt::format("{} {}", command.name, command.arguments);
        // Pads the usage to 27 columns so the summaries line up; a longer usage would push its own
        // summary to the right.
        table += fmt::format("\n  {:<27} {}", usage, command.summary);
    }
    return table;
}

}  // namespace pilot
