#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/object.h"

namespace platform {

/// A function to be called later, tied to an owner: once the owner is gone, calling it does
/// nothing. Written in place as `{this, &Gate::onDark}` or `{this, [this] { ... }}`.
///
/// A lambda must not capture a shared pointer to its own owner, or the owner never goes.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Object> Owner, class Function>
    Callback(Owner* owner, Function function) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            function_ = [owner, function](Args... args) {
                (owner->*function)(std::forward<Args>(args)...);
            };
        } else {
            function_ = std::move(function);
        }
    }

    /// False when empty, or when the owner is gone.
    explicit operator bool() const { return static_cast<bool>(owner_); }

    const Object* owner() const { return owner_.get(); }

    void operator()(Args... args) const {
        if (!owner_) {
            return;
        }
        const auto running = keepAlive(*owner_);
        // Called on a copy, since the call may overwrite or destroy this callback.
        const auto function = function_;
        function(std::forward<Args>(args)...);
    }

private:
    Weak<const Object> owner_;
    std::function<void(Args...)> function_;
};

}  // namespace platform
