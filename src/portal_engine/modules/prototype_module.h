#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/sprite.h"
#include "portal_engine/modules/interfaces/i_module.h"
#include "portal_engine/modules/script/module_script.h"
#include "portal_engine/modules/script/script_check.h"
#include "portal_engine/modules/script/script_command.h"
#include "portal_engine/remoting/remoting_reply.h"

namespace portal_engine {

class Form;
class RemotingEngineGateway;
class SkinItem;

/// The base of the modules that run on a script. Each activation fetches the script's skins, builds
/// its dialogs, sub-modules and gateways and runs its start command; from then on their events run
/// the script's commands. One dialog shows at a time, and one request is pending.
///
/// A subclass fills `variables` and adds the handlers that ":function:" commands name. It ends by
/// raising a close value, on which its script runs `clearModule`.
///
/// A script that cannot start the module, as one that cannot be read or whose start command names
/// what the module lacks, would leave the game waiting for a dialog that never shows. Such an
/// activation ends at once, with the script's one line: as if the player had closed the dialog
/// (`closeAtOnceWith`), so that the engine leaves its modal state and a parent goes on.
class PrototypeModule : public platform::Object, public IModule {
public:
    static constexpr std::string_view MODULE = ScriptCommand::MODULE;
    static constexpr std::string_view FORM = ScriptCommand::FORM;
    static constexpr std::string_view GATEWAY = ScriptCommand::GATEWAY;
    static constexpr std::string_view FUNCTION = ScriptCommand::FUNCTION;
    static constexpr std::string_view SET = ScriptCommand::SET;

    /// Ignores its arguments. A run that has not ended is dropped first, through `clearEvents` and
    /// without a close value. With all skins at hand, the start command runs inside this call, or
    /// the module ends inside it when its script cannot start it.
    void activate(const platform::List& arguments = {}) override;
    /// Ends the module. Safe twice.
    virtual void clearModule();
    /// The close values on which the next activation ends too: its parent's.
    void iniClearEvents(std::vector<std::string> closeValues);

    /// Runs one command; only a function takes the arguments. One that names something unknown is
    /// reported and does nothing, and so does one that would run a sub-module that is running
    /// already in a cycle of sub-modules. Whatever the command sets off in the scripts of any
    /// module runs inside it, within the bounds of `ScriptChain`.
    void execute(std::string_view command, const platform::List& arguments = {});

    /// By the full identifier, as in ":form:login". Null until the module is built, and when it is
    /// not a `T`.
    template <class T = Form>
    T* getFormByID(std::string_view id) const {
        return dynamic_cast<T*>(findForm(id));
    }
    template <class T = IModule>
    T* getModuleByID(std::string_view id) const {
        return dynamic_cast<T*>(findModule(id));
    }

    /// What is wrong with the module's script, each as the end of a sentence about it; each is
    /// reported when the module first starts or runs a command too.
    std::vector<std::string> scriptFaults() const;
    const ModuleScript& script() const { return script_; }
    /// Whether ":function:<name>" reaches a handler.
    virtual bool hasFunction(std::string_view name) const;

    /// False from `clearModule` until the next activation.
    bool active() const { return b_is_active_; }
    /// True once a start command has run.
    bool modul_initialised() const { return b_modul_initialised_; }

protected:
    PrototypeModule(std::string_view moduleName, ModuleScript script);

    /// Lets ":function:<name>" call a member function. One that takes a reply gets the gateway's.
    template <class Module>
    void addHandler(std::string name, void (Module::*handler)()) {
        handlers_[std::move(name)] = [this, handler](const platform::List&) {
            (static_cast<Module*>(this)->*handler)();
        };
    }
    template <class Module>
    void addHandler(std::string name, void (Module::*handler)(const RemotingReply&)) {
        handlers_[std::move(name)] = [this, handler](const platform::List& arguments) {
            (static_cast<Module*>(this)->*handler)(RemotingReply(platform::argument(arguments, 0)));
        };
    }
    /// Lets ":function:<name>" raise a close value.
    void addCloseHandler(std::string name, std::string_view closeValue);
    /// Raises the close value on the bus. The engine hears it first, then any parent, then this.
    static void close(std::string_view closeValue);

    /// The close value of the player's closing the dialog at once, which an activation that its
    /// script cannot start raises before it ends. A module without one just ends.
    void closeAtOnceWith(std::string_view closeValue) { closeAtOnce_ = closeValue; }
    /// Ends an activation that the script cannot start: raises the value of `closeAtOnceWith`,
    /// which the engine, a parent and the module hear as ever, and ends the module, as its script
    /// would.
    virtual void endAtOnce();
    /// Whether the module starts by its script's start command. One that shows itself otherwise
    /// must end itself when its script lacks what it shows.
    virtual bool needsStart() const { return true; }

    /// Runs the start command, once all is built.
    virtual void start();
    virtual void activateFunction(std::string_view name, std::string_view set,
                                  const platform::List& arguments);
    virtual void iniEvents();
    /// Hides the dialogs and drops the listeners of the base and of the script. Those of a
    /// subclass, and its timers, are its own to end.
    virtual void clearEvents();
    /// On `EngineEvent::ALL_MODULE_LET_STOP`: leaves the stage and stops, without a close value.
    virtual void handlerCloseFormTopPrority();
    /// Puts the root at the stage's centre.
    virtual void handlerStageResize();

    /// The parent of the dialogs' clips.
    const std::shared_ptr<platform::Sprite> sp_module = std::make_shared<platform::Sprite>();
    /// Read by the script's "var" parameters. They last from one activation to the next.
    platform::Record variables;

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    void requestSkins();
    void onSkin(std::shared_ptr<SkinItem> skin);
    void build();
    /// Whether the command would reach what it names: a built dialog, gateway operation or
    /// sub-module, or a handler.
    bool reaches(std::string_view command) const;
    void buildForms();
    void handlerCloseForm(const std::string& closeValue);

    void showForm(const ScriptCommand& command);
    void onFormEvent(const ModuleScript::Dialog& dialog, const ModuleScript::Listener& listener);
    void hideForms();
    void callGateway(const ScriptCommand& command);
    void onReply(const ModuleScript::Listener& listener, const platform::Value& reply);
    void stopHearingGateways();
    void runSubModule(const ScriptCommand& command);
    void onSubModuleClose(const platform::Event& event);

    /// The set that a command names. For a dialog or sub-module that names none, or one that the
    /// script lacks, an empty one; for a gateway, which needs its set, null.
    const ModuleScript::Set* setOf(const ModuleScript::Member& member,
                                   const ScriptCommand& command) const;
    void run(const ModuleScript::Listener& listener, const platform::List& arguments = {});
    /// Runs the first listener of the close value, unless it is running already: that is reported
    /// once, and the loop goes no further.
    void runFirst(const ModuleScript::Listeners& listeners, std::string_view closeValue);
    platform::List evaluate(const ModuleScript::Parameters& parameters) const;
    /// Reports the script's faults, the first time only, and keeps its cycles.
    void checkScript();
    /// The cycle of sub-modules through that getter; null when there is none.
    const Cycle* cycleThrough(std::string_view getter) const;
    void reportFault(std::string_view fault) const;
    void reportUnknown(std::string_view what) const;
    Form* findForm(std::string_view id) const;
    IModule* findModule(std::string_view id) const;

    const std::string st_module_name_;
    const ModuleScript script_;
    Table<std::function<void(const platform::List&)>> handlers_;
    std::string closeAtOnce_;

    /// A skin that is still awaited is null.
    Table<std::shared_ptr<SkinItem>> arr_skins_;
    Table<std::shared_ptr<Form>> arr_forms_;
    Table<IModule*> arr_modules_;
    Table<std::shared_ptr<RemotingEngineGateway>> arr_gatways_;
    /// The previous activation's, kept so that a call in flight still reaches the portal.
    Table<std::shared_ptr<RemotingEngineGateway>> retiredGateways_;

    std::string st_activate_form_;
    const ModuleScript::Set* subModuleSet_ = nullptr;
    /// The listeners for close values whose actions run now, and those found running themselves.
    std::vector<const ModuleScript::Listener*> runningListeners_;
    std::vector<const ModuleScript::Listener*> loopsReported_;
    std::vector<std::string> arr_parent_clear_events_;
    std::vector<std::string> nextParentClearEvents_;

    bool checked_ = false;
    std::vector<Cycle> cycles_;
    int activations_ = 0;
    /// True from construction and from each activation on, until `clearModule`. Stopping all
    /// modules leaves it, as the module has not ended.
    bool b_is_active_ = true;
    bool b_modul_initialised_ = false;
};

}  // namespace portal_engine
