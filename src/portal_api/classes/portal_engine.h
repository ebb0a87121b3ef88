#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/value.h"
#include "platform/display/sprite.h"

namespace portal_api {

/// All that the API client knows of an engine: a display container with one entry. It announces
/// what happens by raising `TavrolinApiInternalEvent`s on itself.
class PortalEngine : public platform::Sprite {
public:
    /// Takes an action's name followed by its arguments. An absent or null value is no answer.
    virtual platform::Value action(const platform::List& arguments) = 0;
    /// A dialog of the engine covers the game.
    virtual bool modal() const { return false; }
};

/// The engines that are linked into the program, by class name. The application fills it before
/// the game starts, so that the API client need not depend on any of them.
class EngineRegistry {
public:
    using Factory = std::function<std::shared_ptr<PortalEngine>()>;

    /// The engine that an installed application uses.
    static constexpr std::string_view kBuiltIn = "Engine";

    void add(std::string_view className, Factory factory);
    /// Null when no engine has that name.
    std::shared_ptr<PortalEngine> create(std::string_view className) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

EngineRegistry& engines();

}  // namespace portal_api
