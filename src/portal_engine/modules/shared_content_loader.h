#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/events.h"
#include "portal_engine/modules/prototype_module_static.h"

namespace portal_engine {

class GameGateway;

/// The base of the start-up loaders. Each fetches, once, the item that a launch parameter names,
/// and announces the end of its lookup whatever the outcome. Without the parameter that is inside
/// `activate`, so look at the loader's flag before listening for its event.
class SharedContentLoader : public PrototypeModuleStatic {
public:
    static constexpr std::string_view UNSET = "unset";

protected:
    struct Kind {
        std::string_view launchParameter;
        void (GameGateway::*call)(const platform::Value& id);
        std::string_view replyName;
        std::string_view finishEvent;
    };

    explicit SharedContentLoader(const Kind& kind);

    /// Keeps what the portal sent, which is null after any failure, and ends the lookup.
    virtual void takeIn(const platform::Value& content) = 0;
    /// Ends the lookup, and announces that with this value.
    void finish(platform::Value result);
    bool finished() const { return finished_; }

    std::optional<std::string> id_;

private:
    void iniEvents() override;
    void clearEvents() override;
    void startAction() override;
    void onAnswer(const platform::Event& event);

    Kind kind_;
    std::shared_ptr<GameGateway> gateway_;
    bool finished_ = false;
};

}  // namespace portal_engine
