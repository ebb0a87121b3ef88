/*
 * Carries a scripted module through its life: activation, skins, building, start and end.
 * `activate` drops the previous run, listens on the bus and asks for the skins; the last skin to
 * arrive builds the dialogs, then the sub-modules and gateways, and runs the start command. All of
 * this may happen inside one call, so state is set before each step that can call back. The count
 * of activations tells a run from a later one that a listener started meanwhile. `clearEvents`
 * undoes the listening, while `clearModule` also lowers the active flag and leaves the stage.
 */
#include "portal_engine/modules/prototype_module.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/display/runtime_stage.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/script/script_class_registry.h"
#include "portal_engine/modules/skins/skin_manager.h"

namespace portal_engine {

using namespace platform;

PrototypeModule::PrototypeModule(std::string_view moduleName, ModuleScript script)
    : st_module_name_(moduleName), script_(std::move(script)) {
    sp_module->name = moduleName;
    addHandler("clearModule", &PrototypeModule::clearModule);
}

void PrototypeModule::activate(const List& /*arguments*/) {
    // Must come before the tables are emptied, because `clearEvents` walks the dialogs and
    // gateways to hide them and drop their listeners.
    if (b_is_active_) {
        clearEvents();
    }
    checkScript();
    b_is_active_ = true;
    ++activations_;
    sp_module->removeChildren();
    arr_forms_.clear();
    arr_modules_.clear();
    // The gateways of the run before the previous one are released here; those of the previous run
    // take their place.
    retiredGateways_ = std::exchange(arr_gatways_, {});
    // Taken rather than copied, so a parent's close values hold for one activation. Started later
    // without a parent, the module gets an empty list.
    arr_parent_clear_events_ = std::exchange(nextParentClearEvents_, {});

    // Listening comes before the skins are requested, since the start command can run inside
    // `requestSkins` and raise a close value at once.
    iniEvents();
    requestSkins();
    // The start command may have run already, and ended the module.
    if (b_is_active_) {
        EngineGlobal::stage().addChild(sp_module);
        EngineEvent::raise(EngineEvent::MODULE_ACTIVE, st_module_name_);
    }
}

void PrototypeModule::clearModule() {
    // Lowered before the event is raised, so that whoever hears it already finds `active()` false.
    b_is_active_ = false;
    EngineEvent::raise(EngineEvent::MODULE_DEACTIVE, st_module_name_);
    sp_module->removeChildren();
    sp_module->removeFromParent();
    clearEvents();
}

void PrototypeModule::iniClearEvents(std::vector<std::string> closeValues) {
    nextParentClearEvents_ = std::move(closeValues);
}

void PrototypeModule::addCloseHandler(std::string name, std::string_view closeValue) {
    handlers_[std::move(name)] = [value = std::string(closeValue)](const List&) { close(value); };
}

void PrototypeModule::close(std::string_view closeValue) {
    EngineEvent::raise(EngineEvent::FORM_CLOSE, closeValue);
}

void PrototypeModule::iniEvents() {
    auto& bus = EngineGlobal::engine();
    bus.addEventListener(EngineEvent::ALL_MODULE_LET_STOP, this,
                         &PrototypeModule::handlerCloseFormTopPrority);
    bus.addEventListener(EngineEvent::FORM_CLOSE, this,
                         [this, activation = activations_](const Event& event) {
                             // An earlier listener may have answered this very close value by
                             // starting the module anew; the new run must outlive it.
                             if (activation == activations_) {
                                 // If run 3 registered this listener and an earlier listener has
                                 // started run 4, the captured 3 no longer equals `activations_`
                                 // and the close value is ignored.
                                 handlerCloseForm(event.value().text());
                             }
                         });
    EngineGlobal::stage().addEventListener(Stage::RESIZE, this,
                                           &PrototypeModule::handlerStageResize);
    // Places the root now; otherwise it would stay uncentred until the first resize.
    handlerStageResize();
}

void PrototypeModule::clearEvents() {
    // With no names left, a skin that arrives after the end is not found by `onSkin` and cannot
    // build the dialogs of a stopped module.
    arr_skins_.clear();
    hideForms();
    for (const auto& [id, form] : arr_forms_) {
        form->clearEvents();
    }
    stopHearingGateways();
    subModuleSet_ = nullptr;

    auto& bus = EngineGlobal::engine();
    bus.removeEventListeners(EngineEvent::ALL_MODULE_LET_STOP, this);
    bus.removeEventListeners(EngineEvent::FORM_CLOSE, this);
    EngineGlobal::stage().removeEventListeners(Stage::RESIZE, this);
}

void PrototypeModule::handlerCloseFormTopPrority() {
    sp_module->removeFromParent();
    clearEvents();
}

void PrototypeModule::handlerStageResize() {
    const Stage& stage = EngineGlobal::stage();
    sp_module->setPosition(
        {roundHalfUp(stage.stageWidth() / 2), roundHalfUp(stage.stageHeight() / 2)});
}

void PrototypeModule::handlerCloseForm(const std::string& closeValue) {
    // The script answers first. The parent's list can then end the module even where the script
    // has no listener for the value.
    runFirst(script_.listeners, closeValue);
    if (std::ranges::count(arr_parent_clear_events_, closeValue) > 0) {
        clearModule();
    }
}

void PrototypeModule::requestSkins() {
    // All are listed before the first is asked for, since an answer may come inside the request.
    std::vector<std::string> names;
    for (const auto& dialog : script_.forms) {
        for (const auto& name : dialog.skins) {
            // The null marks the skin as awaited. Where two dialogs list a, b and b, c, the second
            // b is not inserted again, so a, b and c are each requested once.
            if (arr_skins_.emplace(name, nullptr).second) {
                names.push_back(name);
            }
        }
    }
    // No answer will come to set off the building. `buildForms` is left out because a dialog
    // without skins is not made anyway.
    if (names.empty()) {
        build();
    }
    // Walks the local list, since an answer inside `getSkin` may end the module and empty
    // `arr_skins_`.
    for (const auto& name : names) {
        EngineGlobal::skin_manager().getSkin(name, {this, &PrototypeModule::onSkin});
    }
}

void PrototypeModule::onSkin(std::shared_ptr<SkinItem> skin) {
    const auto awaited = arr_skins_.find(skin->skin_name());
    // Drops a skin that is no longer awaited and a second answer for one already in. Without the
    // latter check, a repeated answer could build and start the module twice.
    if (awaited == arr_skins_.end() || awaited->second) {
        return;
    }
    awaited->second = std::move(skin);
    // With a and b awaited, the arrival of a leaves b null and nothing happens; the arrival of b
    // completes the table and starts the module.
    if (std::ranges::all_of(arr_skins_, [](const auto& entry) { return bool(entry.second); })) {
        buildForms();
        build();
    }
}

void PrototypeModule::buildForms() {
    for (const auto& dialog : script_.forms) {
        Form::Skins skins;
        for (const auto& name : dialog.skins) {
            skins.push_back(arr_skins_.at(name));
        }
        // An unknown class was reported when the module first started; its commands are too. So
        // were an identifier given twice, of which the first counts, as for every command, and a
        // dialog without the skin that it is made from.
        if (ModuleScript::find(script_.forms, dialog.id) != &dialog || skins.empty()) {
            continue;
        }
        if (auto form = scriptClasses().createForm(dialog.source, sp_module, skins)) {
            arr_forms_.emplace(dialog.id, std::move(form));
        }
    }
}

// Runs after `buildForms`, so that the start command finds all that it may name. Sub-modules are
// kept as plain pointers, which this class does not own.
void PrototypeModule::build() {
    for (const auto& subModule : script_.modules) {
        arr_modules_.emplace(subModule.id, EngineGlobal::moduleByName(subModule.source));
    }
    for (const auto& gate : script_.gates) {
        if (arr_gatways_.contains(gate.id)) {
            continue;
        }
        if (auto gateway = scriptClasses().createGateway(gate.source)) {
            arr_gatways_.emplace(gate.id, std::move(gateway));
        }
    }
    // Its fault was reported when the module first started.
    if (needsStart() && !reaches(script_.start)) {
        endAtOnce();
        return;
    }
    start();
}

// Asks for both the built object and its entry in the script, as the commands themselves do. For
// ":form:login", a dialog that the script lists but whose class could not be created does not
// count.
bool PrototypeModule::reaches(std::string_view text) const {
    const auto command = ScriptCommand::parse(text);
    if (!command) {
        return false;
    }
    const std::string id = command->id();
    if (command->prefix == MODULE) {
        return findModule(id) && ModuleScript::find(script_.modules, id);
    }
    if (command->prefix == FORM) {
        return findForm(id) && ModuleScript::find(script_.forms, id);
    }
    if (command->prefix == GATEWAY) {
        // A gateway command needs more than its gateway: the set must exist, and the gateway's
        // class must know the operation that it names.
        const auto* gate = ModuleScript::find(script_.gates, id);
        const auto* set = gate ? gate->findSet(command->setId()) : nullptr;
        return set && arr_gatways_.contains(id) &&
               scriptClasses().hasOperation(gate->source, set->operation);
    }
    return hasFunction(command->name);
}

void PrototypeModule::endAtOnce() {
    // Remembered because `close` can restart the module. If the count goes from 4 to 5 meanwhile,
    // `clearModule` is skipped and the new run lives on.
    const int activation = activations_;
    if (!closeAtOnce_.empty()) {
        close(closeAtOnce_);
    }
    // The module's own listener, if its script has one, may have ended it on that value, and a
    // parent's may have started it anew.
    if (activation == activations_ && b_is_active_) {
        clearModule();
    }
}

void PrototypeModule::start() {
    b_modul_initialised_ = true;
    execute(script_.start);
}

namespace {

const ModuleScript* scriptOfModule(std::string_view getter) {
    // The cast gives null for a module that does not run on a script, and the checks then get no
    // script for it.
    const auto* module = dynamic_cast<const PrototypeModule*>(EngineGlobal::moduleByName(getter));
    return module ? &module->script() : nullptr;
}

}  // namespace

std::vector<std::string> PrototypeModule::scriptFaults() const {
    auto faults = portal_engine::scriptFaults(
        script_, [this](std::string_view name) { return hasFunction(name); }, scriptOfModule);
    // One that cannot be read has said so.
    if (script_.isModule && script_.start.empty() && needsStart()) {
        faults.emplace_back("has no start command");
    }
    return faults;
}

void PrototypeModule::checkScript() {
    // Waits for the first activation or command, by which time the constructors of subclasses have
    // added their handlers; checked earlier, those functions would be reported as unknown.
    if (std::exchange(checked_, true)) {
        return;
    }
    for (const auto& fault : scriptFaults()) {
        reportFault(fault);
    }
    cycles_ = subModuleCycles(script_, scriptOfModule);
}

const Cycle* PrototypeModule::cycleThrough(std::string_view getter) const {
    // The pointer returned leads into `cycles_`, which `checkScript` fills once, so it stays valid
    // afterwards.
    const auto found = std::ranges::find_if(
        cycles_, [getter](const Cycle& cycle) { return std::ranges::count(cycle, getter) > 0; });
    return found == cycles_.end() ? nullptr : &*found;
}

Form* PrototypeModule::findForm(std::string_view id) const {
    const auto found = arr_forms_.find(id);
    return found == arr_forms_.end() ? nullptr : found->second.get();
}

IModule* PrototypeModule::findModule(std::string_view id) const {
    const auto found = arr_modules_.find(id);
    return found == arr_modules_.end() ? nullptr : found->second;
}

void PrototypeModule::reportFault(std::string_view fault) const {
    report("the script of " + st_module_name_ + " " + std::string(fault));
}

void PrototypeModule::reportUnknown(std::string_view what) const {
    reportFault("names the unknown " + std::string(what));
}

}  // namespace portal_engine
