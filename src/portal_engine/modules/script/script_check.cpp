#include "portal_engine/modules/script/script_check.h"

#include "portal_engine/module_registry.h"
#include "portal_engine/modules/script/script_class_registry.h"
#include "portal_engine/modules/script/script_command.h"

namespace portal_engine {
namespace {

/// Walks a script once, collecting what it cannot find.
class ScriptCheck {
public:
    ScriptCheck(const ModuleScript& script, const HasFunction& hasFunction)
        : script_(script), hasFunction_(hasFunction) {}

    std::vector<std::string> run() {
        checkClasses();
        checkCommands(script_.listeners);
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
        return std::move(unknown_);
    }

private:
    void checkClasses() {
        const ScriptClassRegistry& classes = scriptClasses();
        for (const auto& form : script_.forms) {
            expect(classes.hasForm(form.source), form.source);
        }
        for (const auto& gate : script_.gates) {
            if (!classes.hasGateway(gate.source)) {
                unknown_.push_back(gate.source);
                continue;
            }
            for (const auto& [id, set] : gate.sets) {
                expect(classes.hasOperation(gate.source, set.operation), set.operation);
            }
        }
        for (const auto& module : script_.modules) {
            expect(ModuleRegistry::hasModule(module.source), module.source);
        }
    }

    void checkSets(const ModuleScript::Member& member) {
        for (const auto& [id, set] : member.sets) {
            checkCommands(set.listeners);
        }
    }

    void checkCommands(const ModuleScript::Listeners& listeners) {
        for (const auto& listener : listeners) {
            for (const auto& command : listener.commands) {
                checkCommand(command);
            }
        }
    }

    void checkCommand(std::string_view text) {
        if (text.empty()) {
            return;
        }
        const auto command = ScriptCommand::parse(text);
        if (!command) {
            unknown_.emplace_back(text);
        } else if (command->prefix == ScriptCommand::FUNCTION) {
            expect(hasFunction_(command->name), command->name);
        } else if (const auto* member = find(*command)) {
            const bool needsSet = command->prefix == ScriptCommand::GATEWAY;
            const bool setKnown =
                command->set ? member->sets.contains(command->setId()) : !needsSet;
            expect(setKnown,
                   command->id() + std::string(ScriptCommand::SET) + command->set.value_or(""));
        } else {
            unknown_.push_back(command->id());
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
        return ModuleScript::find(script_.modules, id);
    }

    void expect(bool known, std::string_view name) {
        if (!known) {
            unknown_.emplace_back(name);
        }
    }

    const ModuleScript& script_;
    const HasFunction& hasFunction_;
    std::vector<std::string> unknown_;
};

}  // namespace

std::vector<std::string> unknownNames(const ModuleScript& script, const HasFunction& hasFunction) {
    return ScriptCheck(script, hasFunction).run();
}

}  // namespace portal_engine
