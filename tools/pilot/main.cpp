#include <iostream>
#include <string>

#include "app/program.h"
#include "pilot/pilot.h"
#include "platform/codec/json.h"
#include "platform/core/strings.h"

namespace {

void serveStandardInput(app::Options options) {
    pilot::Pilot session(std::move(options));
    std::string line;
    // A reader that goes away ends the run as the end of input does, with the stores flushed.
    while (!session.finished() && std::cout && std::getline(std::cin, line)) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (!platform::trim(line).empty()) {
            std::cout << platform::toJson(session.execute(line)) << '\n' << std::flush;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return app::runProgram(pilot::Pilot::program(), argc, argv, serveStandardInput);
}
