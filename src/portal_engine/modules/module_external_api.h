#pragma once

#include <memory>
#include <string_view>

#include "platform/display/sprite.h"
#include "platform/services/outside_portals.h"
#include "portal_engine/modules/prototype_module_static.h"

namespace portal_engine {

struct OutsideModule;

/// Connects the outside portal that the game's settings name for this host, and passes it medals
/// and, where the network's own leader boards are off, scores. A portal that does not answer in
/// time counts as failed.
class ModuleExternalApi final : public PrototypeModuleStatic {
public:
    static constexpr std::string_view API_KONGREGATE = "kongregate";
    static constexpr std::string_view API_MINDJOLT = "mindjolt";
    static constexpr std::string_view API_NEWGROUND = "newgrounds";
    static constexpr std::string_view API_KIZI = "kizi";
    static constexpr std::string_view API_NULL = "null";

    /// The portal that the settings choose, connected or not.
    std::string_view active() const;
    /// The attempt to connect has ended, which `EngineEvent::EXTERNAL_API_INITIALIZED` announces.
    bool external_api_initialized() const { return initialized_; }

    /// Ends a submission that is the outside portal's with one of the score's close values.
    void submit_score(std::string_view boardId, std::string_view boardName, double score,
                      bool temporary);
    void unlock_achivment(std::string_view id, std::string_view name, double value);

    /// By a name of `TavrolinApiExternalApi`; null unless that portal is connected.
    std::shared_ptr<platform::OutsideClient> getApi(std::string_view name) const;
    platform::MindJoltClient* mindjolt() const { return mindjolt_.get(); }
    /// Takes a name, a display object, a container and options. No portal has a use for them.
    void setExternalDisplayObject(const platform::List& /*arguments*/) {}

private:
    void startAction() override;
    void connect();
    void load(const OutsideModule& module, void (ModuleExternalApi::*connectClient)());
    void connectKongregate();
    void connectMindJolt();
    void connectNewgrounds();
    void connectKizi();
    void endAttempt();

    void submitToMindJolt(std::string_view boardName, double score);
    void raiseContainer();

    std::shared_ptr<platform::KongregateClient> kongregate_;
    std::shared_ptr<platform::MindJoltClient> mindjolt_;
    std::shared_ptr<platform::NewgroundsClient> newgrounds_;
    std::shared_ptr<platform::KiziClient> kizi_;
    /// Where the portal shows its own things.
    std::shared_ptr<platform::Sprite> container_ = std::make_shared<platform::Sprite>();
    bool initialized_ = false;
};

}  // namespace portal_engine
