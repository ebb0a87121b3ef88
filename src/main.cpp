/*
 * Hands the command line to `runProgram` with `play` as the callback that builds the application
 * and its host, then runs the loop.
 */
#include <random>

#include "app/application.h"
#include "app/program.h"
#include "platform/codec/picture.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/store/files.h"

namespace {

void play(app::Options options) {
    // Replaces any seed that came with the options.
    options.seed = std::random_device()();
    app::Application application(options);
    // Declared after the application, so it is destroyed first.
    platform::SdlHost host({.title = "Ostrevane",
                            .icon = platform::decodePicture(platform::readPackaged("icon.png")),
                            .fitsDisplay = !options.screen,
                            .followsLocale = !options.language});
    application.start();
    host.run();
}

}  // namespace

int main(int argc, char** argv) {
    const app::Program program{.name = "ostrevane",
                               .summary = "Ostrevane, a merge puzzle about microbes."};
    return app::runProgram(program, argc, argv, play);
}
