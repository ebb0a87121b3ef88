#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {

/// Puts a score on one of the portal's leader boards, by way of a sign-in if need be, and then
/// shows that board or the outcome of a challenge. A temporary score goes without any dialog, bar
/// the alert of a failed connection.
class ModuleSubmitScore final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_SEND_SCORE";

    ModuleSubmitScore();

    /// Takes the board's identifier and name, the score, packed score data or none, and whether the
    /// score is temporary. With the leader boards off it is canceled, unless an outside portal
    /// takes it.
    void activate(const platform::List& arguments = {}) override;

private:
    void handlerRemotingGetLeaderBoardInfo(const RemotingReply& reply);
    void handlerSubmitScore();
    void handlerRemotingSubmitScore(const RemotingReply& reply);

    void onAccepted(const std::string& challengeWinner);
    void onSessionRefused();
    /// The score could not be sent, for that reason.
    void onNotSent(std::string_view reason);
    /// The score was not taken: an alert, or for a temporary score the end.
    void onRefused();

    std::string boardId_;
    /// None when the portal sent no text, which unpacks no more than a text that is not packed.
    std::optional<std::string> packedKeys_;
    bool temporary_ = false;
    bool sessionRefused_ = false;
};

}  // namespace portal_engine
