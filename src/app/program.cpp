#include "app/program.h"

#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace app {
namespace {

constexpr int kBadUsage = 2;

int fail(const Program& program, std::string_view problem, int status) {
    fmt::print(stderr, "{}: {}\n", program.name, problem);
    return status;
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
    try {
        body(std::move(*commandLine.options));
    } catch (const platform::FatalError& error) {
        return fail(program, error.what(), EXIT_FAILURE);
    }
    return EXIT_SUCCESS;
}

}  // namespace app
