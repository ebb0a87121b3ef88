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

/// A list that is none reads as an empty one.
bool isListOf(const Value& value, bool (*shape)(const Value&)) {
    return value.isNone() || (value.isList() && std::ranges::all_of(value.list(), shape));
}

/// Its identifier goes, as text, into the next query and into the links of the board. One without
/// an identifier still shows its name, and asks for a board that the portal refuses when it is
/// chosen. Whether it is the board shown is read as a number.
bool isBoardTab(const Value& tab) {
    return tab.isRecord() && isShownAsText(tab[GameGateway::LB_ID]) &&
           isLabel(tab[GameGateway::LB_NAME]);
}

/// The country names a flag once it is made text, and an avatar that is not a text is no address,
/// so neither can stop a row from showing.
bool isRow(const Value& row) {
    return row.isRecord() && isShownAsText(row[GameGateway::SC_RATING]) &&
           isShownAsText(row[GameGateway::SC_USER_NICKNAME]) &&
           isShownAsText(row[GameGateway::SC_SCORE]) && isLabel(row[GameGateway::SC_TIME]);
}

/// The player's own row takes the nickname and avatar from the profile, and shows no time or flag.
bool isOwnRow(const Value& row) {
    return row.isNone() || (row.isRecord() && isShownAsText(row[GameGateway::SC_RATING]) &&
                            isShownAsText(row[GameGateway::SC_SCORE]));
}

}  // namespace

bool isLeaderBoardInfo(const Value& value) {
    return value.isRecord() && isLabel(value[GameGateway::GAME_NAME]) &&
           isLabel(value[GameGateway::LEADER_BOARD_NAME]);
}

bool isScorePage(const Value& value) {
    const Value& page = value[GameGateway::LEADER_BOARD];
    return isLabel(value[GameGateway::GAME_NAME]) && page.isRecord() &&
           isListOf(page[GameGateway::STRUCTURE], isBoardTab) &&
           isListOf(page[GameGateway::SCORE], isRow) && isOwnRow(page[GameGateway::MY_SCORE]);
}

}  // namespace portal_engine
