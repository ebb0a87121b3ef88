#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace game {

/// Values by name, which can be looked up without making a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// The value of that name; null when there is none.
template <class T>
const T* findByName(const ByName<T>& values, std::string_view name) {
    const auto found = values.find(name);
    return found != values.end() ? &found->second : nullptr;
}

/// The value of that name; 0, false or empty when there is none.
template <class T>
T valueByName(const ByName<T>& values, std::string_view name) {
    const T* found = findByName(values, name);
    return found ? *found : T{};
}

}  // namespace game
