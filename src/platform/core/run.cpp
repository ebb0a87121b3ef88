/*
 * Makes per-run objects on first request, with one slot for each type, and destroys them in
 * reverse. An object joins `objects_` only once its constructor is done, so those it asked for
 * while being made come before it and outlive it.
 */
#include "platform/core/run.h"

#include <stdexcept>

namespace platform {
namespace {

Run* currentRun = nullptr;

}  // namespace

Run::Run() {
    if (currentRun) {
        throw std::logic_error("a run is already under way");
    }
    currentRun = this;
}

Run::~Run() {
    // Cleared first: a destructor that reaches for a service fails loudly instead of reviving it.
    currentRun = nullptr;
    // Popped one by one, because a vector does not promise to destroy its elements from the back.
    while (!objects_.empty()) {
        objects_.pop_back();
    }
}

Run& Run::current() {
    if (!currentRun) {
        throw std::logic_error("no run is under way");
    }
    return *currentRun;
}

std::size_t Run::newSlot() {
    // Numbers last for the whole process, so a later run finds a type under the same slot.
    static std::size_t count = 0;
    return count++;
}

void* Run::create(std::size_t slot, std::shared_ptr<void> (*factory)()) {
    if (slot >= slots_.size()) {
        slots_.resize(slot + 1);
    }
    if (slots_[slot].beingMade) {
        throw std::logic_error("a per-run object asked for itself while it was being made");
    }
    slots_[slot].beingMade = true;
    try {
        auto object = factory();
        // Indexed afresh, since the factory may have made other objects and so moved `slots_`.
        // This also clears `beingMade`.
        slots_[slot] = {.object = object.get()};
        objects_.push_back(std::move(object));
    } catch (...) {
        // Lets a later request try again.
        slots_[slot].beingMade = false;
        throw;
    }
    return slots_[slot].object;
}

}  // namespace platform
