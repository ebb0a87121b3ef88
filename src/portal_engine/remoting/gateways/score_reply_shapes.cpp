#include "portal_engine/remoting/gateways/score_reply_shapes.h"

#include <algorithm>

#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

/// What a label shows: a text, or a text for each language.
bool isShownText(const Value& value) {
    return value.isText() ||
           (value.isRecord() && std::ranges::all_of(value.record(), [](const auto& entry) {
                return entry.second.isText();
            }));
}

bool isTextOrNumber(const Value& value) {
    return value.isText() || value.isNumber();
}

bool isOptional(const Value& value, bool (*shape)(const Value&)) {
    return value.isNone() || shape(value);
}

bool isNumber(const Value& value) {
    return value.isNumber();
}

bool isText(const Value& value) {
    return value.isText();
}

/// A missing list reads as an empty one.
bool isListOf(const Value& value, bool (*shape)(const Value&)) {
    return value.isAbsent() || (value.isList() && std::ranges::all_of(value.list(), shape));
}

bool isBoardTab(const Value& tab) {
    return tab.isRecord() && isTextOrNumber(tab[GameGateway::LB_ID]) &&
           isOptional(tab[GameGateway::LB_NAME], isShownText) &&
           isOptional(tab[GameGateway::LB_DEFAULT], isNumber);
}

bool isRow(const Value& row) {
    return row.isRecord() && isOptional(row[GameGateway::SC_RATING], isTextOrNumber) &&
           isOptional(row[GameGateway::SC_USER_NICKNAME], isTextOrNumber) &&
           isOptional(row[GameGateway::SC_SCORE], isTextOrNumber) &&
           isOptional(row[GameGateway::SC_COUNTRY], isText) &&
           isOptional(row[GameGateway::SC_TIME], isShownText) &&
           isOptional(row[GameGateway::SC_USER_AVATAR_40x40], isText);
}

}  // namespace

bool isLeaderBoardInfo(const Value& value) {
    return isOptional(value[GameGateway::GAME_NAME], isShownText) &&
           isOptional(value[GameGateway::LEADER_BOARD_NAME], isShownText) &&
           value[GameGateway::LEADER_BOARD_SECURE_KEY_OBJ].isText();
}

bool isScorePage(const Value& value) {
    const Value& page = value[GameGateway::LEADER_BOARD];
    return isOptional(value[GameGateway::GAME_NAME], isShownText) && page.isRecord() &&
           isOptional(page[GameGateway::LEADER_BOARD_SORT], isText) &&
           isListOf(page[GameGateway::STRUCTURE], isBoardTab) &&
           isListOf(page[GameGateway::SCORE], isRow) &&
           isOptional(page[GameGateway::MY_SCORE], isRow);
}

}  // namespace portal_engine
