#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"

namespace platform {

/// The token that a singleton's constructor asks for, so that only `perRun` can create it.
class RunKey {
    RunKey() = default;
    friend class Run;
};

/// The root of one run of the application. It owns the state behind every static hub, singleton
/// and platform service, so that a test can start and stop the whole application in one process.
/// One exists at a time; it also serves as the owner of whatever lasts for the whole run.
class Run final : public Object {
public:
    Run();
    /// Destroys the per-run objects, the youngest first.
    ~Run() override;

    /// The run under way. Throws `std::logic_error` when there is none, as every accessor that
    /// hands out a reference does when it has nothing to hand out.
    static Run& current();

    template <class T>
    T& instance() {
        static const std::size_t slot = newSlot();
        void* existing = slot < slots_.size() ? slots_[slot].object : nullptr;
        return *static_cast<T*>(existing ? existing : create(slot, &make<T>));
    }

private:
    struct Slot {
        void* object = nullptr;
        bool beingMade = false;
    };

    template <class T>
    static std::shared_ptr<void> make() {
        if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, RunKey>) {
            return std::make_shared<T>(RunKey());
        } else {
            return std::make_shared<T>();
        }
    }

    static std::size_t newSlot();
    void* create(std::size_t slot, std::shared_ptr<void> (*factory)());

    std::vector<Slot> slots_;
    std::vector<std::shared_ptr<void>> objects_;
};

/// This run's one `T`, made on first use from a `RunKey` or from nothing. Its constructor may ask
/// for other per-run objects, but not, even indirectly, for itself.
template <class T>
T& perRun() {
    return Run::current().instance<T>();
}

}  // namespace platform
