#pragma once

#include <string_view>

#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {

/// Runs the bar at the top edge for as long as the game is played, above everything else on the
/// stage, and serves its Sign In and Sign Out. It is not modal and never ends.
class ModuleTopPanel final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_TOP_PANEL = "MODULE_TOP_PANEL";

    ModuleTopPanel();

    /// Chooses the parts that show. May be called before the activation.
    void iniPanel(bool profile = false, bool music = false, bool sound = false,
                  bool language = false, bool pause = false, bool fullScreen = false);

private:
    void iniEvents() override;
    void clearEvents() override;
    void handlerCloseFormTopPrority() override {}
    void handlerStageResize() override;

    void startAction();
    void loginHandler();
    void handlerRemotingUserLogout(const RemotingReply& reply);
    void signOut();
    void stayOnTop();
};

}  // namespace portal_engine
