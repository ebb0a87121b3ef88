#pragma once

#include <optional>
#include <string>

#include "platform/core/value.h"

namespace portal_engine {

// How the dialogs show a value that the portal sends for a text field. A text, a number or a flag
// shows in its text form and none as nothing; a list, a record or bytes have no text form of their
// own, and a dialog that would show one shows nothing of its page instead.

/// What a text field shows of the value; nothing when it has no text form.
std::optional<std::string> shownText(const platform::Value& value);

/// What a label shows: the same, or of a table of texts by language the entry of the language on
/// show, which alone is read, again at each change of language.
std::optional<std::string> shownLabel(const platform::Value& value);

/// Whether a dialog can read fields of the value: a record, or none, which holds none.
bool holdsFields(const platform::Value& value);
/// Whether a dialog can read elements of the value: a list, or none, which holds none.
bool holdsElements(const platform::Value& value);

}  // namespace portal_engine
