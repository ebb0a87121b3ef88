/*
 * Picks a command by the first argument, hands it the rest as paths and turns the outcome into an
 * exit code. One table feeds the lookup, the argument check and the usage text.
 */
#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "bake/art_commands.h"
#include "bake/sound_command.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

struct Command {
    std::string_view name;
    std::string_view usage;
    // Counted without the command's name; run may index this many.
    std::size_t leastArguments;
    void (*run)(std::span<const std::filesystem::path> arguments);
};

constexpr Command kCommands[] = {
    {"atlas", "RESULT.xml RESULT.png RESULT.atf SHEETS [PART.svg...]", 4, bake::bakeAtlas},
    {"picture", "RESULT.png SOURCE.svg [PART.svg...]", 2, bake::bakePicture},
    {"sound", "RESULT.wav SCORE.xml INSTRUMENTS.xml", 3, bake::bakeSound},
};

int printUsage() {
    for (const auto& command : kCommands) {
        fmt::print(stderr, "usage: ostrevane-bake {} {}\n", command.name, command.usage);
    }
    return kBadUsage;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return printUsage();
    }
    const auto* command = std::ranges::find(kCommands, argv[1], &Command::name);
    const std::vector<std::filesystem::path> arguments(argv + 2, argv + argc);
    // The end is tested first, because there is no command there to read a count from.
    if (command == std::end(kCommands) || arguments.size() < command->leastArguments) {
        return printUsage();
    }
    // Errors of std::filesystem are caught too, as they derive from std::runtime_error.
    try {
        command->run(arguments);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "ostrevane-bake: {}\n", error.what());
        return kFailed;
    }
    return 0;
}
