#pragma once

#include "platform/core/value.h"

namespace portal_engine {

// The shapes of the leader-board replies, as far as the dialogs read them. A reply of success whose
// value has another shape is refused like any other code, so that nothing of it is shown. A name is
// a text or a text for each language, and one that is missing shows as empty.

/// The value of `GameGateway::getLeaderBoardInfo`: the two names that the submit dialog shows, and
/// the packed keys as a text.
bool isLeaderBoardInfo(const platform::Value& value);

/// The value of `GameGateway::getScore`: the game's name, and a page whose tabs and rows are
/// records. Lists that are missing read as empty, and the own row may be none.
bool isScorePage(const platform::Value& value);

}  // namespace portal_engine
