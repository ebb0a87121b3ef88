#pragma once

#include <string_view>

#include "portal_engine/events/external_ads_event.h"
#include "portal_engine/modules/prototype_module_static.h"

namespace portal_engine {

/// Shows the one advertisement before the game through an outside network, where the start options
/// and the game's settings choose one. It always works on the runtime's stage.
class ModuleExternalAds final : public PrototypeModuleStatic {
public:
    /// The network in use, one of `TavrolinApiAds`; `NULL_` for none.
    std::string_view active() const;
    /// Announced by `EngineEvent::EXTERNAL_ADS_INITIALIZED`.
    bool external_ads_initialized() const { return initialized_; }
    /// Answers with `ExternalAdsEvent`s: inside this call in debug mode and without a network.
    /// An advertisement that its network never ends is cut off.
    void showAd(bool debug = false);

private:
    void startAction() override;
    void initialise();
    void announceInitialised();

    bool initialized_ = false;
};

}  // namespace portal_engine
