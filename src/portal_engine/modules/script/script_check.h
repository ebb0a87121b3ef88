#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "portal_engine/modules/script/module_script.h"

namespace portal_engine {

/// Whether a module has a handler of that name, for ":function:" commands.
using HasFunction = std::function<bool(std::string_view name)>;

/// The names in a script that the program does not know, each as the script writes it: dialog and
/// gateway classes, gateway operations, getters of sub-modules, and in every command the dialog,
/// gateway, sub-module, set or handler that it names. Empty for a sound script.
///
/// A command without a set is sound for a dialog or a sub-module, which then shows or runs without
/// parameters, but not for a gateway, whose set says what to call.
std::vector<std::string> unknownNames(const ModuleScript& script, const HasFunction& hasFunction);

}  // namespace portal_engine
