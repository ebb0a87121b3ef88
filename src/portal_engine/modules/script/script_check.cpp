/*
 * Checks a script without running it. ScriptCheck goes through the identifiers, classes, sets and
 * commands of one script and sorts what it finds into unknown names and faults. The functions
 * after it treat sub-modules as a graph, in which each getter points to the getters that its
 * module's script runs, and look for cycles there. scriptFaults joins both results with the faults
 * that were found when the script was read.
 */
#include "portal_engine/modules/script/script_check.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "portal_engine/module_registry.h"
#include "portal_engine/modules/script/script_class_registry.h"
#include "portal_engine/modules/script/script_command.h"

namespace portal_engine {
namespace {

/// Walks a script once, collecting what it cannot find and what it gets wrong.
class ScriptCheck {
public:
    // Only references are kept, so the script and the function must outlive the check.
    ScriptCheck(const ModuleScript& script, const HasFunction& hasFunction)
        : script_(script), hasFunction_(hasFunction) {}

    void run() {
        checkIdentifiers(script_.forms);
        checkIdentifiers(script_.gates);
        checkIdentifiers(script_.modules);
        checkClasses();
        // The second argument ends the sentence of a fault, as in "has a listener without its
        // event among its own".
        checkCommands(script_.listeners, "among its own");
        for (const auto& form : script_.forms) {
            checkSets(form);
        }
        for (const auto& gate : script_.gates) {
            checkSets(gate);
        }
        for (const auto& module : script_.modules) {
            checkSets(module);
        }
        checkCommand(script_.start);
    }

    /// As the script writes them.
    std::vector<std::string> unknown;
    /// Each as the end of a sentence about the script.
    std::vector<std::string> faults;

private:
    /// Only the first of an identifier counts; its sets are all that a command can name.
    template <class Kind>
    void checkIdentifiers(const std::vector<Kind>& members) {
        for (auto member = members.begin(); member != members.end(); ++member) {
            // The count covers only the members before this one, so the fault is told at the
            // second of an identifier and not again. For three members of the same id the counts
            // are 0, 1 and 2, which gives one fault.
            if (std::ranges::count(members.begin(), member, member->id, &Kind::id) == 1) {
                faults.push_back("gives the id " + member->id + " twice");
            }
        }
    }

    void checkClasses() {
        const ScriptClassRegistry& classes = scriptClasses();
        for (const auto& form : script_.forms) {
            // A missing class is already a fault by itself; without this test an empty name would
            // be listed as unknown as well.
            if (given(form, "class")) {
                expect(classes.hasForm(form.source), form.source);
            }
            // A dialog is made from its first skin.
            if (form.skins.empty()) {
                faults.push_back("gives " + form.id + " no skin");
            }
        }
        for (const auto& gate : script_.gates) {
            if (!given(gate, "class")) {
                continue;
            }
            if (!classes.hasGateway(gate.source)) {
                unknown.push_back(gate.source);
                // hasOperation is false for an unknown class, so going on would list each of its
                // operations as unknown too, although only the class is.
                continue;
            }
            for (const auto& [id, set] : gate.sets) {
                if (set.operation.empty()) {
                    faults.push_back("gives " + gate.id + " an operation without its name");
                } else {
                    expect(classes.hasOperation(gate.source, set.operation), set.operation);
                }
            }
        }
        for (const auto& module : script_.modules) {
            if (given(module, "getter")) {
                expect(ModuleRegistry::hasModule(module.source), module.source);
            }
        }
    }

    // Records the fault itself, so that a caller only has to skip the checks that need the source.
    bool given(const ModuleScript::Member& member, std::string_view what) {
        if (member.source.empty()) {
            faults.push_back(fmt::format("gives {} no {}", member.id, what));
        }
        return !member.source.empty();
    }

    void checkSets(const ModuleScript::Member& member) {
        for (const auto& [id, set] : member.sets) {
            // Both identifiers keep their prefix and so join without a separator: ":form:alert"
            // and ":set:error" give "in :form:alert:set:error".
            checkCommands(set.listeners, "in " + member.id + id);
        }
    }

    void checkCommands(const ModuleScript::Listeners& listeners, std::string_view where) {
        for (const auto& listener : listeners) {
            if (listener.event.empty()) {
                faults.push_back(fmt::format("has a listener without its event {}", where));
            }
            for (const auto& command : listener.commands) {
                checkCommand(command);
            }
        }
    }

    void checkCommand(std::string_view text) {
        // An empty command is a part that the listener's action, or the script's start, leaves
        // out.
        if (text.empty()) {
            return;
        }
        const auto command = ScriptCommand::parse(text);
        if (!command) {
            // Text that does not parse has no parts to name, so it is listed whole.
            unknown.emplace_back(text);
        } else if (command->prefix == ScriptCommand::FUNCTION) {
            expect(hasFunction_(command->name), command->name);
        } else if (const auto* member = find(*command)) {
            // What a member given twice lacks is told by that fault.
            if (givenTwice(*command)) {
                // find gives only the first member of the identifier, so a set that only the
                // second one has would otherwise be listed as unknown.
                return;
            }
            // A set that is named has to exist; a command without one passes unless its kind needs
            // a set. So ":form:alert" alone is sound, while a gateway's identifier alone is not,
            // and is listed with the bare set marker after it.
            const bool setKnown =
                command->set ? member->sets.contains(command->setId()) : !command->needsSet();
            expect(setKnown,
                   command->id() + std::string(ScriptCommand::SET) + command->set.value_or(""));
        } else {
            unknown.push_back(command->id());
        }
    }

    const ModuleScript::Member* find(const ScriptCommand& command) const {
        const std::string id = command.id();
        if (command.prefix == ScriptCommand::FORM) {
            return ModuleScript::find(script_.forms, id);
        }
        if (command.prefix == ScriptCommand::GATEWAY) {
            return ModuleScript::find(script_.gates, id);
        }
        // Functions are dealt with before this call, so what is neither a dialog nor a gateway is
        // taken for a sub-module. givenTwice chooses its list in the same way, and the two have to
        // agree.
        return ModuleScript::find(script_.modules, id);
    }

    bool givenTwice(const ScriptCommand& command) const {
        const std::string id = command.id();
        const auto count = [&id](const auto& members) {
            return std::ranges::count(members, id, &ModuleScript::Member::id);
        };
        if (command.prefix == ScriptCommand::FORM) {
            return count(script_.forms) > 1;
        }
        if (command.prefix == ScriptCommand::GATEWAY) {
            return count(script_.gates) > 1;
        }
        return count(script_.modules) > 1;
    }

    void expect(bool known, std::string_view name) {
        if (!known) {
            unknown.emplace_back(name);
        }
    }

    const ModuleScript& script_;
    const HasFunction& hasFunction_;
};

/// The distinct getters of a script's sub-modules, in its order.
std::vector<std::string> gettersOf(const ModuleScript& script) {
    std::vector<std::string> getters;
    for (const auto& module : script.modules) {
        // A getter left out is reported by the check, and here it would only add a nameless module
        // to the graph.
        if (!module.source.empty() && std::ranges::count(getters, module.source) == 0) {
            getters.push_back(module.source);
        }
    }
    return getters;
}

using Runs = std::map<std::string, std::vector<std::string>, std::less<>>;

/// Each getter that the script leads to, with the getters that its module's script runs.
Runs runsFrom(const ModuleScript& script, const ScriptOf& scriptOf) {
    Runs runs;
    std::vector<std::string> waiting = gettersOf(script);
    while (!waiting.empty()) {
        const std::string getter = std::move(waiting.back());
        waiting.pop_back();
        // A getter may wait several times, once for each script that runs it. Skipping those
        // already entered saves work and also ends the walk when sub-modules form a cycle.
        if (runs.contains(getter)) {
            continue;
        }
        const ModuleScript* next = scriptOf(getter);
        // The entry is made even when there is no script, so that this getter is not asked for
        // again; it then leads nowhere.
        auto& targets = runs[getter];
        if (next) {
            targets = gettersOf(*next);
            waiting.insert(waiting.end(), targets.begin(), targets.end());
        }
    }
    return runs;
}

/// The getters on a shortest way from one to another, both included; nothing when there is none.
std::optional<std::vector<std::string>> shortestWay(const Runs& runs, const std::string& from,
                                                    const std::string& to) {
    // Holds for each getter reached the one it was reached from, and so also tells which were
    // visited. The start is entered as its own origin, so when both ends are the same the search
    // stops at once and the way is that one getter.
    std::map<std::string, std::string, std::less<>> cameFrom{{from, from}};
    std::deque<std::string> waiting{from};
    while (!waiting.empty() && !cameFrom.contains(to)) {
        const std::string at = std::move(waiting.front());
        waiting.pop_front();
        if (const auto found = runs.find(at); found != runs.end()) {
            for (const auto& next : found->second) {
                // emplace refuses a getter that was reached before, which keeps its first origin.
                // As the queue goes outwards step by step, the first origin lies on a shortest
                // way.
                if (cameFrom.emplace(next, at).second) {
                    waiting.push_back(next);
                }
            }
        }
    }
    if (!cameFrom.contains(to)) {
        return std::nullopt;
    }
    // The origins lead only backwards, so the way is collected from its end and then reversed.
    std::vector<std::string> way{to};
    while (way.back() != from) {
        way.push_back(cameFrom.at(way.back()));
    }
    std::ranges::reverse(way);
    return way;
}

/// The same cycle from its least getter, closed by it again.
Cycle fromLeast(Cycle cycle) {
    // The repeated end has to go before the rotation, or it would land in the middle. B, C, A, B
    // becomes B, C, A, then A, B, C, and closes as A, B, C, A.
    cycle.pop_back();
    std::rotate(cycle.begin(), std::ranges::min_element(cycle), cycle.end());
    cycle.push_back(cycle.front());
    return cycle;
}

}  // namespace

std::vector<std::string> unknownNames(const ModuleScript& script, const HasFunction& hasFunction) {
    ScriptCheck check(script, hasFunction);
    check.run();
    return std::move(check.unknown);
}

std::vector<Cycle> subModuleCycles(const ModuleScript& script, const ScriptOf& scriptOf) {
    // The script itself has no getter here, so it is in the graph only if a sub-module leads back
    // to it. If it runs A, and A runs it by its getter, the cycle is found from that getter and
    // from A alike.
    const Runs runs = runsFrom(script, scriptOf);
    std::vector<Cycle> cycles;
    // Every step that some way leads back from closes a cycle: the shortest of them.
    for (const auto& [from, targets] : runs) {
        for (const auto& to : targets) {
            // The step goes from `from` to `to`, so the way is sought from `to` back. Where A runs
            // B, B runs C and C runs A, the step from A to B finds B, C, A and gives A, B, C, A. A
            // module that runs itself gives A, A.
            if (auto way = shortestWay(runs, to, from)) {
                Cycle cycle{from};
                cycle.insert(cycle.end(), way->begin(), way->end());
                cycle = fromLeast(std::move(cycle));
                // Each step of a cycle can find the same one, and only because fromLeast gives
                // them one form does this comparison keep a single copy.
                if (std::ranges::count(cycles, cycle) == 0) {
                    cycles.push_back(std::move(cycle));
                }
            }
        }
    }
    return cycles;
}

std::vector<std::string> scriptFaults(const ModuleScript& script, const HasFunction& hasFunction,
                                      const ScriptOf& scriptOf) {
    ScriptCheck check(script, hasFunction);
    check.run();
    // The faults of reading come first. A script that could not be read holds nothing to check, so
    // it adds no others.
    std::vector<std::string> faults = script.faults;
    faults.insert(faults.end(), check.faults.begin(), check.faults.end());
    for (const auto& name : check.unknown) {
        faults.push_back("names the unknown " + name);
    }
    for (const auto& cycle : subModuleCycles(script, scriptOf)) {
        faults.push_back(describeCycle(cycle));
    }
    return faults;
}

std::string describeCycle(const Cycle& cycle) {
    return fmt::format("runs its sub-modules in a cycle: {}", fmt::join(cycle, " -> "));
}

}  // namespace portal_engine
