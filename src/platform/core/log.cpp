/*
 * Hands each message to a function kept in the run's `Log`, so replacing that function redirects
 * the messages that follow.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/run.h"

namespace platform {
namespace {

void writeToStandardError(std::string_view line) {
    std::fputs(("ostrevane: " + std::string(line) + "\n").c_str(), stderr);
}

}  // namespace

Log::Log() : report(writeToStandardError) {
    // Being set is enough; the variable's value is not read.
    if (std::getenv("OSTREVANE_DEBUG")) {
        debug = writeToStandardError;
    }
}

void report(std::string_view line) {
    perRun<Log>().report(line);
}

void debugLog(std::string_view line) {
    // Tested first, because calling an empty `std::function` throws.
    if (const auto& debug = perRun<Log>().debug) {
        debug(line);
    }
}

}  // namespace platform
