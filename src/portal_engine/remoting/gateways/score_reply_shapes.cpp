#include "portal_engine/remoting/gateways/score_reply_shapes.h"

#include <algorithm>

#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

/// What a text field can show: a text, a number or a flag in its text form, or none as an empty
/// text. A list or a record has no text form of its own.
bool isShownAsText(const Value& value) {
    return value.isNone() || value.isFlag() || value.isNumber() || value.isText();
}

/// What a label shows: the same, or a table of them by language.
bool isLabel(const Value& value) {
    return isShownAsText(value) ||
           (value.isRecord() && std::ranges::all_of(value.record(), [](const auto& entry) {
                return isShownAsText(entry.second);
            }));
}

}  // namespace

bool isLeaderBoardInfo(const Value& value) {
    return value.isRecord() && isLabel(value[GameGateway::GAME_NAME]) &&
           isLabel(value[GameGateway::LEADER_BOARD_NAME]);
}

}  // namespace portal_engine
