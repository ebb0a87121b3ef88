#pragma once

#include <concepts>
#include <memory>

namespace platform {

/// The base of everything that owns listeners, tweens, timers or requests. They end when their
/// owner is disposed of or destroyed, so nothing has to be unhooked by hand.
///
/// An object held by a shared pointer is kept alive while one of its handlers runs. Destructors
/// must neither raise events nor reach for a per-run service.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Ends all that the object owns, for good. Safe twice, and from inside the object's own
    /// handlers. Overrides call the base last.
    virtual void dispose();
    bool disposed() const { return !life_; }

private:
    template <class T>
    friend class Weak;

    /// Exists from the constructor on, which `weak_from_this` does not.
    std::shared_ptr<void> life_;
};

/// A shared pointer to an object that is already held by one. Not for use in its constructor.
template <std::derived_from<Object> T>
std::shared_ptr<T> shared(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

/// Keeps `object` alive for as long as the result lives, if it is held by a shared pointer at all.
[[nodiscard]] inline std::shared_ptr<const Object> keepAlive(const Object& object) {
    return object.weak_from_this().lock();
}

/// A pointer that owns nothing and turns null when its object is disposed of or destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object) {
        if (object) {
            life_ = static_cast<const Object*>(object)->life_;
        }
    }
    Weak(const std::shared_ptr<T>& object) : Weak(object.get()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !life_.expired(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace platform
