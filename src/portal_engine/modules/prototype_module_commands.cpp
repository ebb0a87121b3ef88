/*
 * Runs the commands of a module's script. `execute` parses a command and passes it on to a dialog,
 * gateway, sub-module or handler, whose events lead back through `run` to `execute`. Listeners are
 * added before the action that may set them off, since replies and close values can come inside
 * the call. They hold references into `script_`, which is constant and lives as long as the
 * module. Dialogs and gateways are held by shared pointers during a call, because a command may
 * restart the module and empty its tables.
 */
#include <algorithm>

#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/forms/form.h"
#include "portal_engine/modules/prototype_module.h"
#include "portal_engine/modules/script/script_chain.h"
#include "portal_engine/remoting/remoting_engine_gateway.h"

namespace portal_engine {

using namespace platform;

void PrototypeModule::execute(std::string_view command, const List& arguments) {
    // A module may run its script without an activation, as the intro does when none is due.
    checkScript();
    const auto parsed = ScriptCommand::parse(command);
    if (!parsed) {
        return;
    }
    // Every command of every module passes here, whatever set it off: here its chain is bounded.
    const auto step = scriptChain().enter();
    // A refused step without a fault text is dropped silently; one with a text is reported.
    if (!step) {
        if (!step.fault().empty()) {
            reportFault(step.fault());
        }
        return;
    }
    // `step` stays in scope until the command returns, so whatever the command sets off runs as
    // part of the same chain.
    if (parsed->prefix == MODULE) {
        runSubModule(*parsed);
    } else if (parsed->prefix == FORM) {
        showForm(*parsed);
    } else if (parsed->prefix == GATEWAY) {
        callGateway(*parsed);
    } else {
        activateFunction(parsed->name, parsed->set.value_or(""), arguments);
    }
}

bool PrototypeModule::hasFunction(std::string_view name) const {
    return handlers_.contains(name);
}

void PrototypeModule::activateFunction(std::string_view name, std::string_view /*set*/,
                                       const List& arguments) {
    if (const auto handler = handlers_.find(name); handler != handlers_.end()) {
        handler->second(arguments);
    } else {
        reportUnknown(name);
    }
}

void PrototypeModule::showForm(const ScriptCommand& command) {
    const std::string id = command.id();
    Form* form = findForm(id);
    const auto* dialog = ModuleScript::find(script_.forms, id);
    if (!form || !dialog) {
        reportUnknown(id);
        return;
    }
    // The dialog already showing is left as it is: its parameters are not evaluated again and its
    // listeners stay.
    if (id == st_activate_form_) {
        return;
    }
    // Must precede the assignment below, because `hideForms` also clears `st_activate_form_`.
    hideForms();
    st_activate_form_ = id;

    // Holds the dialog until this method returns, even if a listener restarts the module and
    // `arr_forms_` lets go of it.
    const auto running = keepAlive(*form);
    const auto& set = *setOf(*dialog, command);
    form->iniData(evaluate(set.parameters));
    for (const auto& listener : set.listeners) {
        form->addEventListener(listener.event, this,
                               [this, dialog, &listener] { onFormEvent(*dialog, listener); });
    }
    form->activateForm(set.show);
}

void PrototypeModule::onFormEvent(const ModuleScript::Dialog& dialog,
                                  const ModuleScript::Listener& listener) {
    // Hiding also forgets the active dialog, so a command of this listener can show the same one
    // afresh. With `keep`, such a command would return early in `showForm`.
    if (!listener.keep) {
        hideForms();
    }
    // Stored before the commands run, so that their "var" parameters can read what the player
    // entered. Hidden dialogs remain in the table and still give their fields.
    if (const Form* form = findForm(dialog.id)) {
        variables.set(dialog.fieldsCollector, form->getFields());
    }
    run(listener);
}

void PrototypeModule::hideForms() {
    st_activate_form_.clear();
    for (const auto& [id, form] : arr_forms_) {
        form->deactivateForm();
        form->removeEventListeners(this);
    }
}

void PrototypeModule::callGateway(const ScriptCommand& command) {
    const auto found = arr_gatways_.find(command.id());
    const auto* gate = ModuleScript::find(script_.gates, command.id());
    if (found == arr_gatways_.end() || !gate) {
        reportUnknown(command.id());
        return;
    }
    const auto gateway = found->second;
    const auto* set = setOf(*gate, command);
    if (!set) {
        return;
    }
    // Silences the replies of an earlier request on all gateways, which keeps one request pending
    // at a time.
    stopHearingGateways();
    EngineEvent::raise(EngineEvent::ENGINE_REQUEST_START, set->info);
    for (const auto& listener : set->listeners) {
        gateway->addEventListener(listener.event, this, [this, &listener](const Event& reply) {
            onReply(listener, reply.value());
        });
    }
    // False means that the operation is unknown, so no reply will come; the stop event is raised
    // here to match the start event above.
    if (!gateway->invoke(set->operation, evaluate(set->parameters))) {
        reportUnknown(set->operation);
        EngineEvent::raise(EngineEvent::ENGINE_REQUEST_STOP);
    }
}

void PrototypeModule::onReply(const ModuleScript::Listener& listener, const Value& reply) {
    // Silenced before the commands run, so that they may call a gateway again without this cleanup
    // removing the new listeners. The stop event likewise precedes any new start event.
    stopHearingGateways();
    EngineEvent::raise(EngineEvent::ENGINE_REQUEST_STOP);
    run(listener, List{reply});
}

void PrototypeModule::stopHearingGateways() {
    for (const auto& [id, gateway] : arr_gatways_) {
        gateway->removeEventListeners(this);
    }
}

void PrototypeModule::runSubModule(const ScriptCommand& command) {
    IModule* module = findModule(command.id());
    const auto* subModule = ModuleScript::find(script_.modules, command.id());
    if (!module || !subModule) {
        reportUnknown(command.id());
        return;
    }
    // Started again, it would start the module that started it, and so on without end.
    auto* scripted = dynamic_cast<PrototypeModule*>(module);
    // The count is needed because `b_is_active_` is true from construction, even for a module that
    // was never activated. A running sub-module outside any cycle may be started again.
    const bool runningAlready = scripted && scripted->activations_ > 0 && scripted->b_is_active_;
    if (const Cycle* cycle = cycleThrough(subModule->source); cycle && runningAlready) {
        reportFault(describeCycle(*cycle));
        return;
    }
    // Set before `activate`, inside which the sub-module may already raise its close value.
    subModuleSet_ = setOf(*subModule, command);

    // Added anew, to be heard after this module's own listener and right before the sub-module's.
    auto& bus = EngineGlobal::engine();
    bus.removeEventListener(EngineEvent::FORM_CLOSE, this, &PrototypeModule::onSubModuleClose);
    bus.addEventListener(EngineEvent::FORM_CLOSE, this, &PrototypeModule::onSubModuleClose);

    if (scripted) {
        // Has to come first, as `activate` takes the list over when it begins.
        scripted->iniClearEvents(subModule->clearParentEvents);
    }
    module->activate(evaluate(subModule->parameters));
}

void PrototypeModule::onSubModuleClose(const Event& event) {
    if (subModuleSet_) {
        runFirst(subModuleSet_->listeners, event.value().text());
    }
}

const ModuleScript::Set* PrototypeModule::setOf(const ModuleScript::Member& member,
                                                const ScriptCommand& command) const {
    if (const auto* set = member.findSet(command.setId())) {
        return set;
    }
    // A dialog or sub-module named without a set quietly gets the empty one, with no parameters or
    // listeners. A set that is named but missing is reported, and so is a gateway's missing set.
    if (command.set || command.needsSet()) {
        reportUnknown(command.id() + std::string(SET) + command.set.value_or(""));
    }
    static const ModuleScript::Set kNone;
    return command.needsSet() ? nullptr : &kNone;
}

void PrototypeModule::run(const ModuleScript::Listener& listener, const List& arguments) {
    // Commands run in the script's order, and the loop goes on even if one of them has ended the
    // module.
    for (const auto& command : listener.commands) {
        execute(command, arguments);
    }
}

void PrototypeModule::runFirst(const ModuleScript::Listeners& listeners,
                               std::string_view closeValue) {
    const auto found = std::ranges::find(listeners, closeValue, &ModuleScript::Listener::event);
    if (found == listeners.end()) {
        return;
    }
    // Its action raised the close value that it answers, or started what raises it at once: run
    // again, it would do so without end.
    if (std::ranges::count(runningListeners_, &*found) > 0) {
        if (std::ranges::count(loopsReported_, &*found) == 0) {
            loopsReported_.push_back(&*found);
            reportFault("runs the listener of " + std::string(closeValue) +
                        " again from inside itself");
        }
        return;
    }
    runningListeners_.push_back(&*found);
    run(*found);
    std::erase(runningListeners_, &*found);
}

List PrototypeModule::evaluate(const ModuleScript::Parameters& parameters) const {
    List values;
    for (const auto& parameter : parameters) {
        // Variables are read when the command runs, not when the script is loaded, so each run
        // sees their latest values.
        values.push_back(parameter.isVariable ? variables[parameter.text] : Value(parameter.text));
    }
    return values;
}

}  // namespace portal_engine
