#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "portal_engine/modules/script/module_script.h"

namespace portal_engine {

/// Whether a module has a handler of that name, for ":function:" commands.
using HasFunction = std::function<bool(std::string_view name)>;
/// The script of the module that a getter names; null for a module without one.
using ScriptOf = std::function<const ModuleScript*(std::string_view getter)>;
/// Getters of sub-modules, each module running the next, and the first again at the end.
using Cycle = std::vector<std::string>;

/// The names in a script that the program does not know, each as the script writes it: dialog and
/// gateway classes, gateway operations, getters of sub-modules, and in every command the dialog,
/// gateway, sub-module, set or handler that it names. Empty for a sound script.
///
/// A command without a set is sound for a dialog or a sub-module, which then shows or runs without
/// parameters, but not for a gateway, whose set says what to call.
std::vector<std::string> unknownNames(const ModuleScript& script, const HasFunction& hasFunction);

/// The cycles of sub-modules that the script leads into, through its own sub-modules and theirs.
/// Each step of each cycle is found, and a cycle starts at its least getter, so that it reads the
/// same from wherever it was found. A module in a cycle would start itself without end.
std::vector<Cycle> subModuleCycles(const ModuleScript& script, const ScriptOf& scriptOf);

/// What is wrong with a script, each as the end of a sentence about it, as in "names the unknown
/// :form:alrt": what its reading found, what it gives twice or leaves out, the unknown names and
/// the cycles of sub-modules. Empty for a sound script.
std::vector<std::string> scriptFaults(const ModuleScript& script, const HasFunction& hasFunction,
                                      const ScriptOf& scriptOf);
/// The fault of a cycle, in those words.
std::string describeCycle(const Cycle& cycle);

}  // namespace portal_engine
