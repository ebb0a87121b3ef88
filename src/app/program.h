#pragma once

#include <functional>

#include "app/command_line.h"

namespace app {

/// The frame of a `main`: reads the command line, calls `body`, and gives the exit status. A bad
/// option gives one line on standard error and status 2; a `FatalError` one line and status 1.
int runProgram(const Program& program, int argc, char** argv,
               const std::function<void(Options)>& body);

}  // namespace app
