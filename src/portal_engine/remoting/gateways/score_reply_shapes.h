#pragma once

#include "platform/core/value.h"

namespace portal_engine {

// The shapes of the leader-board replies, checked no further than the dialogs read them. A reply of
// success that they cannot show is refused like any other code, so that nothing of it is shown:
// one with a list or a record where a text shows, or without the records that hold its fields. What
// the dialogs make text is made text, and a field that is missing shows as empty. A name is shown
// as it is, or as its text for the language.

/// The value of `GameGateway::getLeaderBoardInfo`: the two names that the submit dialog shows. The
/// packed keys are read at the submission, which fails when they do not unpack.
bool isLeaderBoardInfo(const platform::Value& value);

}  // namespace portal_engine
