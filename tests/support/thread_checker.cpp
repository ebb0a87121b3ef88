// Linked into every program of the thread-sanitizer build, so that it reports only the races and
// lock orders of the project's own code.

#include <thread>

namespace {

/// The sanitizer starts a thread of its own beside the first one that the program starts. Started
/// here, before anything runs, it does not count among the threads that a test sees come and go.
const bool kSanitizersThreadStarted = [] {
    std::thread([] {}).join();
    return true;
}();

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

/// Only libraries of the system, which are built without the sanitizer: it sees their memory given
/// out and back, but not the atomics and futexes with which their threads hand it over, so what
/// they call is not checked. The text library finds and shapes its fonts on threads of GLib's,
/// whose locks are futexes of its own, and the shaper counts its references with atomics; the SVG
/// library, which only the asset baker uses, draws with a pool of threads that hand over through
/// atomics; and the HTTP library that serves the test hosts shares what it allocates among the
/// threads of its pool in code that the sanitizer cannot see.
const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so.0\n"
           "called_from_lib:libfontconfig.so.1\n"
           "called_from_lib:libpangoft2-1.0.so.0\n"
           "called_from_lib:libharfbuzz.so.0\n"
           "called_from_lib:librsvg-2.so.2\n"
           "called_from_lib:libcpp-httplib.so\n";
}

/// Both stacks of a lock taken in two orders, not only the one that closed the loop.
const char* __tsan_default_options() {
    return "second_deadlock_stack=1";
}

}  // extern "C"
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
