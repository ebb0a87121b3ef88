/*
 * Sends one score through a chain of replies. activate fills the script variables, the board's
 * information brings the packed keys and the names, handlerSubmitScore unpacks the keys and sends,
 * and the last reply leads to the outcome. The board's identifier, the packed keys and the
 * temporary flag are kept in fields between these steps. Failures that a sign-in is not to mend
 * end in onRefused, which alone decides between an alert and a quiet close.
 */
#include "portal_engine/modules/module_submit_score.h"

#include <utility>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/forms/form_submit_score.h"
#include "portal_engine/modules/module_external_api.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/module_get_challenge.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

std::optional<std::string> pendingChallenge() {
    return EngineGlobal::module_get_challenge().pendingId();
}

}  // namespace

ModuleSubmitScore::ModuleSubmitScore()
    : PrototypeModule(MODULE_NAME, ModuleScript::builtIn("submit_score")) {
    using Self = ModuleSubmitScore;
    addCloseHandler("handlerOnCloseButton", EngineCloseEvent::SUBMIT_SCORE_ON_CLOSE_BUTTON);
    closeAtOnceWith(EngineCloseEvent::SUBMIT_SCORE_ON_CLOSE_BUTTON);
    addCloseHandler("handlerOnResult", EngineCloseEvent::SUBMIT_SCORE_ON_RESULT);
    addHandler("handlerRemotingGetLeaderBoardInfo", &Self::handlerRemotingGetLeaderBoardInfo);
    addHandler("handlerSubmitScore", &Self::handlerSubmitScore);
    addHandler("handlerRemotingSubmitScore", &Self::handlerRemotingSubmitScore);
}

void ModuleSubmitScore::activate(const List& arguments) {
    boardId_ = argument(arguments, 0).toText();
    temporary_ = argument(arguments, 4).toFlag();
    sessionRefused_ = false;
    // Argument 1, the board's name, is not read: the name for the dialog comes with the board's
    // information.
    const double score = argument(arguments, 2).toNumber();
    variables.set("st_leader_board_id", boardId_);
    variables.set("st_score_value", numberToText(score));
    variables.set("n_score_value", score);
    variables.set("st_score_data", argument(arguments, 3).optionalText());
    // A temporary score carries no challenge identifier even while a challenge is pending, so that
    // it is not sent as the player's attempt at it.
    variables.set("st_challenge_id", temporary_ ? std::nullopt : pendingChallenge());
    variables.set("b_temporary_score", temporary_);

    if (EngineGlobal::module_game_info().top_score()) {
        PrototypeModule::activate();
    } else if (EngineGlobal::module_external_api().active() == ModuleExternalApi::API_NULL) {
        close(EngineCloseEvent::SUBMIT_SCORE_ON_CLOSE_BUTTON);
    }
}

void ModuleSubmitScore::handlerRemotingGetLeaderBoardInfo(const RemotingReply& reply) {
    if (!reply.ok()) {
        onNotSent(fmt::format("its information came with error {}", reply.code));
        return;
    }
    // The information carries the board's key, which a value without fields cannot.
    if (!reply.value.isRecord()) {
        onNotSent("its information is no record");
        return;
    }
    // Kept packed until the sending, which may have to wait for the player in the dialog.
    packedKeys_ = reply.value[GameGateway::LEADER_BOARD_SECURE_KEY_OBJ].optionalText();
    const Value& gameName = reply.value[GameGateway::GAME_NAME];
    const Value& boardName = reply.value[GameGateway::LEADER_BOARD_NAME];
    variables.set("st_game_name", gameName);
    variables.set("st_leader_board_name", boardName);
    // Only the dialog shows the names, so a score sent without it goes whatever they are.
    if (temporary_ || pendingChallenge()) {
        handlerSubmitScore();
    } else if (FormSubmitScore::canShow(boardName, gameName)) {
        execute(":form:submit_score:set:submit_score");
    } else {
        onRefused();
    }
}

void ModuleSubmitScore::handlerSubmitScore() {
    // Missing key text and text that does not unpack take the same way out, before any request is
    // made.
    const auto keys = packedKeys_ ? EngineGlobal::uncryptObj(*packedKeys_) : std::nullopt;
    if (!keys) {
        onNotSent("its key does not unpack");
        return;
    }
    // The record files each key under a name derived from the board's identifier, so boardId_ must
    // still be that of the board whose information came.
    variables.set("st_secure_key", (*keys)[EngineGlobal::getLeaderBoardKeyName(boardId_)]);
    execute(":gateway:game:set:submit_score");
}

void ModuleSubmitScore::handlerRemotingSubmitScore(const RemotingReply& reply) {
    if (reply.ok()) {
        onAccepted(reply.value[GameGateway::CHALLENGE_WINNER].text());
    } else if (reply.code == GameGateway::SESSION_ERROR && !temporary_) {
        onSessionRefused();
    } else {
        onRefused();
    }
}

void ModuleSubmitScore::onAccepted(const std::string& challengeWinner) {
    // Both conditions are needed: a winner's name without a pending challenge is ignored, and the
    // score then ends like an ordinary one.
    if (!challengeWinner.empty() && pendingChallenge()) {
        variables.set("st_winner_name", challengeWinner);
        execute(":form:challenge:set:challenge");
        // The identifier is dropped so that the next score does not count for a finished
        // challenge. The dereference relies on the pending check above.
        EngineGlobal::module_get_challenge().challenge()->set_challenge_id(std::nullopt);
        EngineEvent::raise(EngineEvent::CHALENGE_DONE);
        return;
    }
    // Reached only when no challenge was settled; that case raises its own event and returns.
    EngineEvent::raise(EngineEvent::SCORE_DONE);
    if (temporary_) {
        close(EngineCloseEvent::SUBMIT_SCORE_ON_RESULT);
    } else {
        execute(":module:view_score:set:view_score");
    }
}

void ModuleSubmitScore::onSessionRefused() {
    // A challenge skips the dialog, so a session that passes the sign-in and is refused here all
    // the same would go round for ever, with nothing for the player to close.
    if (std::exchange(sessionRefused_, true) && pendingChallenge()) {
        onRefused();
    } else {
        execute(":module:login:set:login_get_leader_board_id");
    }
}

void ModuleSubmitScore::onNotSent(std::string_view reason) {
    // The alert of an ordinary score says so; a temporary one has no dialog to say it.
    if (temporary_) {
        report(
            fmt::format("a temporary score was not sent to leader board {}: {}", boardId_, reason));
    }
    onRefused();
}

void ModuleSubmitScore::onRefused() {
    if (temporary_) {
        // The same close value follows a successful temporary score, so the closing event does not
        // tell whether the score was taken.
        close(EngineCloseEvent::SUBMIT_SCORE_ON_RESULT);
    } else {
        execute(":form:alert:set:error_submit_score");
    }
}

}  // namespace portal_engine
