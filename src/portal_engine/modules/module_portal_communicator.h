#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/events.h"
#include "portal_engine/modules/prototype_module_static.h"

namespace portal_engine {

class UserGateway;

/// The engine's conversation with the web page that embeds the game. It keeps the player's session
/// in step with the page, but only with a page on a trusted domain. The queries work before
/// activation, and answer their defaults where there is no page.
class ModulePortalCommunicator final : public PrototypeModuleStatic {
public:
    struct PartnerInfo {
        std::optional<std::string> logo;
        std::optional<std::string> link;
    };

    ModulePortalCommunicator();

    /// `EngineGlobal::kNoSession` when the page gives none.
    std::string getSessionIDFromPortal() const;
    /// The game runs on the portal itself.
    bool checkGameLocal() const;
    /// The game runs in a frame of a partner's page.
    bool checkGameIframe() const;
    /// What the query of that page's address says about the partner.
    PartnerInfo getPartnerInfo() const;
    /// Offers one of the game's links to the page; true when the page has dealt with it.
    bool linkSelect(std::string_view link) const;
    /// Asks the portal whose the session is, and announces the sign-in or the sign-out.
    void updateUserProfile();

private:
    void iniEvents() override;
    void startAction() override;

    void changeSessionID(const platform::List& arguments);
    void adoptSession(const std::string& session);
    void onProfile(const platform::Event& event);
    void tellSession();
    void refreshPageProfile();
    void refreshSignedInProfile();

    std::shared_ptr<UserGateway> gateway_user_;
    /// The session that the page is known to hold.
    std::string st_session_id_last_;
};

}  // namespace portal_engine
