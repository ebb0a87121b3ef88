/*
 * Makes the token that each `Weak` to the object watches; `dispose` drops it, which turns them all
 * null.
 */
#include "platform/core/object.h"

namespace platform {

Object::Object() : life_(std::make_shared<char>()) {}

Object::~Object() = default;

void Object::dispose() {
    life_.reset();
}

}  // namespace platform
