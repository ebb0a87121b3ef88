/*
 * Runs the portal as a command-line program until SIGINT or SIGTERM. The exit status is 0 after a
 * normal end or a request for help, 1 when an exception stops it, and 2 for bad arguments.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "dev_portal/dev_portal.h"

namespace {

constexpr int kBadUsage = 2;

struct Options {
    int port = 0;
    std::string setupDir;
    double failureShare = 0;
    std::uint64_t seed = 0;
};

void serveUntilSignalled(const Options& options) {
    // Blocked before the portal's threads start, so that only this one hears them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    dev_portal::DevPortal portal(options.port);
    // Comes before the setup is written, so whoever waits for settings.json meets the chosen share
    // of failures from the first request.
    portal.failAtRandom(options.seed, options.failureShare);
    portal.writeSetup(options.setupDir);
    std::cout << "Development portal at " << portal.origin() << "; sign in as "
              << dev_portal::kPlayer << " with the password " << dev_portal::kPassword << std::endl;
    int signal = 0;
    // A signal that came during the start is still pending and is taken here at once. Returning
    // then destroys the portal, which stops its server.
    sigwait(&endings, &signal);
}

int run(int argc, char** argv) {
    Options options;
    CLI::App program("A stand-in for the portal network, on loopback.");
    program
        .add_option("--setup-dir", options.setupDir, "Where to write settings.json and overlay/")
        ->required();
    program.add_option("--port", options.port, "The port; default a free one")
        ->check(CLI::Range(0, 0xffff));
    program.add_option("--failure-share", options.failureShare, "The share of requests that fail")
        ->check(CLI::Range(0.0, 1.0));
    program.add_option("--seed", options.seed, "Chooses which requests fail, and how");
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `exit` prints the help or the error. Its result is 0 for help, and its various error
        // codes all become 2.
        return program.exit(error) == 0 ? 0 : kBadUsage;
    }
    serveUntilSignalled(options);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "dev-portal: " << error.what() << '\n';
        return 1;
    }
}
