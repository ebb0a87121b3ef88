#pragma once

#include <string_view>

#include "platform/core/scheduler.h"
#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {

/// Signs the player in. A session that is still valid passes without a dialog. Otherwise the player
/// types nickname and password, or signs in on one of the portal's pages while the module polls for
/// the outcome. Any sign-in ends it, also one that the hosting page reports.
class ModuleLogin final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_LOGIN";

    ModuleLogin();

private:
    void iniEvents() override;
    /// Also forgets the password.
    void clearEvents() override;

    void handlerRemotingGetUserProfileBySession(const RemotingReply& reply);
    void handlerRemotingGetUserProfileByLogin(const RemotingReply& reply);
    void handlerRemotingGetUserProfileByHash(const RemotingReply& reply);
    void handlerOnResult();
    void startCheckByUserHash();
    void stopCheckByUserHash();

    platform::Timer pollTimer_;
    /// Stays on while the timer rests because a request is out.
    bool polling_ = false;
};

}  // namespace portal_engine
