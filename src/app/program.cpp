/*
 * Runs a program's body between reading the command line and choosing the exit status. A usage
 * error or a request for help or the version ends it before the body, which otherwise runs once
 * with the options moved into it.
 */
#include "app/program.h"

#include <csignal>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace app {
namespace {

constexpr int kBadUsage = 2;

void complain(const Program& program, std::string_view problem) {
    fmt::print(stderr, "{}: {}\n", program.name, problem);
}

int fail(const Program& program, std::string_view problem, int status) {
    complain(program, problem);
    return status;
}

/// A closed pipe, or a limit on the size of files, then fails the write instead of the program.
void surviveFailingWrites() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

int runProgram(const Program& program, int argc, char** argv,
               const std::function<void(Options)>& body) {
    auto commandLine = parseCommandLine(program, {argv + 1, argv + argc});
    if (!commandLine.error.empty()) {
        return fail(program, commandLine.error, kBadUsage);
    }
    if (!commandLine.options) {
        fmt::print("{}", commandLine.answer);
        return EXIT_SUCCESS;
    }
    // Only a warning: the run goes on with its stores in memory.
    if (commandLine.options->dataDir.empty()) {
        complain(program, "nothing will be saved: there is no home folder and no --data-dir");
    }
    surviveFailingWrites();
    try {
        // Only a FatalError is turned into a status here; any other exception leaves this
        // function.
        body(std::move(*commandLine.options));
    } catch (const platform::FatalError& error) {
        return fail(program, error.what(), EXIT_FAILURE);
    }
    return EXIT_SUCCESS;
}

}  // namespace app
