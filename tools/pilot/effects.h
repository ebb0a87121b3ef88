#pragma once

#include <string_view>

#include "platform/core/value.h"

namespace pilot {

/// Notes that something left the application, for the `effects` command.
void recordEffect(std::string_view kind, const platform::Record& details);

/// Notes a call of something outside: an effect with `name` and `args`.
void recordCall(std::string_view kind, std::string_view name, platform::List arguments);

/// The effects since the last call, oldest first; of very many, only the latest.
platform::List takeEffects();

}  // namespace pilot
