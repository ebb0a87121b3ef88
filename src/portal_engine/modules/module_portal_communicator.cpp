/*
 * Keeps the session and the profile in step between the engine and the page around the game. A
 * session comes in when startAction asks the page or when the page calls changeSessionID, and both
 * ways end in adoptSession. updateUserProfile asks the gateway, and onProfile turns the answer
 * into a sign-in or sign-out event, which in turn brings tellSession to pass a changed session to
 * the page. st_session_id_last_ breaks that circle: a session that came from the page is not sent
 * back to it.
 */
#include "portal_engine/modules/module_portal_communicator.h"

#include "platform/codec/address.h"
#include "platform/core/device.h"
#include "platform/core/strings.h"
#include "platform/net/trust_policy.h"
#include "platform/services/page_bridge.h"
#include "platform/services/services.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/remoting/events/remoting_user_event.h"
#include "portal_engine/remoting/gateways/user_gateway.h"
#include "portal_engine/remoting/remoting_reply.h"

namespace portal_engine {

using namespace platform;

namespace {

/// Nothing without a page, and when the call fails.
std::optional<Value> callPage(std::string_view function, const List& arguments = {}) {
    auto* page = service<PageBridge>();
    return page ? page->call(function, arguments) : std::nullopt;
}

bool pageSaysYes(std::string_view function) {
    // The answer becomes a number before it becomes a flag, so the text "0" means no. A missing
    // answer counts as 0.
    return Value(callPage(function).value_or(0).toNumber()).toFlag();
}

/// Any page can embed the game, so only the portal's own may set the session; and it learns the
/// session only where that does not step down from the API's https.
bool isPageTrusted() {
    return trustPolicy().isTrustedAddress(device().url);
}

// Nothing means that the page was not asked or did not answer; kNoSession means that it answered
// without a usable session. startAction keeps the engine's session in the first case and replaces
// it in the second.
std::optional<std::string> sessionOfPage() {
    const auto answer = isPageTrusted() ? callPage("Profile.getSessionID") : std::nullopt;
    return answer ? std::optional(answer->toTextOr(EngineGlobal::kNoSession)) : std::nullopt;
}

// True when the call brought back an answer, whatever its value: the optional is tested here, not
// what it holds.
bool callWithSession(std::string_view function) {
    return trustPolicy().mayPageSeeSession(device().url) &&
           callPage(function, {EngineGlobal::session_id()});
}

/// The value of the last pair with that key.
std::optional<std::string> queryValue(const std::string& query, std::string_view key) {
    std::optional<std::string> value;
    for (const auto& pair : split(query, '&')) {
        if (const auto sides = split(pair, '='); sides.front() == key) {
            // A later pair overrides an earlier one even when it has no value: "logo=a&logo=b"
            // gives b, and "logo=a&logo" gives nothing.
            value = sides.size() > 1 ? std::optional(sides[1]) : std::nullopt;
        }
    }
    return value;
}

}  // namespace

ModulePortalCommunicator::ModulePortalCommunicator()
    : gateway_user_(std::make_shared<UserGateway>()) {}

std::string ModulePortalCommunicator::getSessionIDFromPortal() const {
    return sessionOfPage().value_or(std::string(EngineGlobal::kNoSession));
}

bool ModulePortalCommunicator::checkGameLocal() const {
    return pageSaysYes("checkGameLocal");
}

bool ModulePortalCommunicator::checkGameIframe() const {
    return pageSaysYes("checkGameIframe");
}

ModulePortalCommunicator::PartnerInfo ModulePortalCommunicator::getPartnerInfo() const {
    if (!checkGameIframe()) {
        return {};
    }
    // The bridge needs no null check here, since checkGameIframe can say yes only when a page has
    // answered.
    const auto address = replaceAll(percentDecode(service<PageBridge>()->address()), "+", " ");
    const auto mark = address.find('?');
    const auto query = mark == std::string::npos ? address : address.substr(mark + 1);
    return {queryValue(query, "logo"), queryValue(query, "link")};
}

bool ModulePortalCommunicator::linkSelect(std::string_view link) const {
    // Without a page, or when the call fails, the answer is false and the link is still the
    // caller's to handle.
    return callPage("Profile.selectLink", {link}).value_or(false).toFlag();
}

void ModulePortalCommunicator::updateUserProfile() {
    gateway_user_->getUserProfileBySession();
}

void ModulePortalCommunicator::iniEvents() {
    using Self = ModulePortalCommunicator;
    // The answer and the error share one handler, so a failed request also ends in an
    // announcement.
    for (const auto answer :
         {RemotingUserEvent::GET_USER_PROFILE_BY_SESSION, RemotingEngineEvent::ERROR}) {
        gateway_user_->addEventListener(answer, this, &Self::onProfile);
    }
    auto& bus = EngineGlobal::engine();
    bus.addEventListener(EngineEvent::USER_IS_LOGINED, this, &Self::tellSession);
    bus.addEventListener(EngineEvent::USER_IS_LOGOUTED, this, &Self::tellSession);
    bus.addEventListener(EngineEvent::SCORE_DONE, this, &Self::refreshSignedInProfile);
    bus.addEventListener(EngineEvent::CHALENGE_DONE, this, &Self::refreshSignedInProfile);
    bus.addEventListener(EngineEvent::TAKE_ACHIVMENT, this, &Self::refreshSignedInProfile);
    bus.addEventListener(EngineEvent::AVATAR_SAVED, this, &Self::refreshPageProfile);

    if (auto* page = service<PageBridge>()) {
        page->addCallback("changeSessionID", {this, &Self::changeSessionID});
        page->addCallback("updateUserProfile",
                          {this, [this](const List&) { updateUserProfile(); }});
    }
}

void ModulePortalCommunicator::startAction() {
    if (const auto session = sessionOfPage()) {
        adoptSession(*session);
    }
    const auto& game = EngineGlobal::module_game_info();
    // The profile is requested at the start only for a game with a feature that calls for it; a
    // top panel counts only if it shows the profile.
    if (game.achivments() || game.top_score() || (game.top_panel() && game.top_panel_profile())) {
        updateUserProfile();
    }
}

void ModulePortalCommunicator::changeSessionID(const List& arguments) {
    const auto session = argument(arguments, 0).toTextOr(EngineGlobal::kNoSession);
    // A call that repeats the current session is ignored, which spares a request for the profile.
    // A call without an argument stands for kNoSession.
    if (isPageTrusted() && session != EngineGlobal::session_id()) {
        adoptSession(session);
        updateUserProfile();
    }
}

void ModulePortalCommunicator::adoptSession(const std::string& session) {
    // Both are set together, so that the sign-in or sign-out event that follows finds them equal
    // in tellSession and sends nothing.
    EngineGlobal::set_session_id(session);
    st_session_id_last_ = session;
}

void ModulePortalCommunicator::onProfile(const Event& event) {
    const RemotingReply reply(event.value());
    if (UserGateway::isSignIn(reply)) {
        EngineEvent::raise(EngineEvent::USER_IS_LOGINED, reply.value);
    } else {
        EngineEvent::raise(EngineEvent::USER_IS_LOGOUTED);
    }
}

void ModulePortalCommunicator::tellSession() {
    const auto session = EngineGlobal::session_id();
    // The session is noted as known to the page only after the call was answered; otherwise the
    // next sign-in or sign-out event tries again.
    if (session != st_session_id_last_ && callWithSession("Profile.checkGlobalSession")) {
        st_session_id_last_ = session;
    }
}

void ModulePortalCommunicator::refreshPageProfile() {
    callWithSession("Profile.updateProfileForAllWindows");
}

void ModulePortalCommunicator::refreshSignedInProfile() {
    if (EngineGlobal::login()) {
        refreshPageProfile();
    }
}

}  // namespace portal_engine
