/*
 * Runs a scripted module through its whole life on a small script: it shows forms, calls a gateway
 * and starts a sub-module as the commands say. Probe and Wire are the form and gateway classes
 * that the script names, and they leave what they are given where a test can see it. Scripted adds
 * functions that turn commands into note events. Tests drive the module through execute, through
 * events sent to a form or through close values raised on the bus, and then compare what was
 * heard, in order.
 */
#include "portal_engine/modules/prototype_module.h"

#include <fmt/format.h>

#include "portal_engine/events/engine_close_event.h"
#include "portal_engine/modules/module_pause.h"
#include "portal_engine/modules/runtime_fixture.h"
#include "portal_engine/modules/script/script_chain.h"
#include "portal_engine/modules/script/script_class_registry.h"
#include "portal_engine/remoting/remoting_engine_gateway.h"
#include "support/temp_folder.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// The second listener for done must stay unheard, since the first has cleared the module by then,
// and the actions of go are written in the reverse of the order in which they run. Parameters of
// type var are looked up among the variables: with count at 7, set a hands over the text a, the
// number 7 and, for unset, an empty value.
constexpr std::string_view kScript = R"(
<module>
  <listeners>
    <listener><event>done</event><action><present>:function:clearModule</present></action></listener>
    <listener><event>done</event><action><present>:function:note:set:second</present></action></listener>
  </listeners>
  <forms>
    <form>
      <id>:form:first</id><class>Probe</class><fields_collector>fields</fields_collector>
      <skins><skin>forms.forms_skins</skin></skins>
      <sets>
        <set><id>:set:a</id>
          <params><param>a</param><param type="var">count</param><param type="var">unset</param></params>
          <listeners>
            <listener><event>go</event><action>
              <after>:function:note:set:3</after>
              <present>:function:note:set:2</present>
              <before>:function:note:set:1</before>
            </action></listener>
            <listener><event>stay</event>
              <action keep="1"><present>:function:note:set:stayed</present></action></listener>
          </listeners>
        </set>
        <set><id>:set:b</id><params><param>b</param></params></set>
      </sets>
    </form>
    <form>
      <id>:form:second</id><class>Probe</class>
      <skins><skin>forms.forms_skins</skin><skin>forms.flags_skins</skin></skins>
    </form>
  </forms>
  <gates><gate><id>:gateway:game</id><class>Wire</class><metods><metod><name>ask</name><sets>
    <set><id>:set:one</id><info>135</info><params><param type="var">count</param></params>
      <listeners><listener><event>one</event>
        <action><present>:function:onReply</present></action></listener></listeners></set>
    <set><id>:set:two</id>
      <listeners><listener><event>two</event>
        <action><present>:function:onReply</present></action></listener></listeners></set>
  </sets></metod></metods></gate></gates>
  <modules><module><id>:module:pause</id><get>module_pause</get>
    <clear_parent_events><event>done</event></clear_parent_events>
    <sets><set><id>:set:pause</id><listeners><listener><event>engine_pause_on_result</event>
      <action><present>:function:finish</present></action></listener></listeners></set></sets>
  </module></modules>
  <start>:form:first:set:a</start>
</module>)";

/// Everything that the classes below have to tell goes over the bus under this name.
constexpr std::string_view kNote = "note";

class Probe final : public Form {
public:
    using Form::Form;

    void ini() override {
        sp_form = std::make_shared<Sprite>();
        Form::ini();
    }
    void iniData(const List& arguments) override { data = arguments; }

    List data;
};

class Wire final : public RemotingEngineGateway {
public:
    // The gateway is made from its class name in the script, so the object records itself here for
    // answer to find. The pointer is weak and kept per run, and it names the latest gateway made.
    Wire() { perRun<Weak<Wire>>() = this; }

    static bool hasOperation(std::string_view operation) { return operation == "ask"; }

    bool invoke(std::string_view operation, const List& arguments) override {
        EngineEvent::raise(kNote, std::string(operation) + "(" + Value(arguments).toText() + ")");
        return true;
    }

    // Needs a gateway that is still alive. The value repeats the event's name, so the note that
    // onReply raises tells which reply was heard.
    static void answer(std::string_view name) {
        perRun<Weak<Wire>>()->dispatchEvent(name, Record{{"error", 0}, {"value", name}});
    }
};

class Scripted final : public PrototypeModule {
public:
    explicit Scripted(std::string_view script = kScript)
        : PrototypeModule("TEST", ModuleScript(parseXml(script).value())) {
        variables.set("count", 7);
        addHandler("onReply", &Scripted::onReply);
        addCloseHandler("finish", "done");
    }

    Probe& form(std::string_view id = ":form:first") const { return *getFormByID<Probe>(id); }

    using PrototypeModule::sp_module;
    using PrototypeModule::variables;

    // The two extra names have to be known here as well as handled in activateFunction, because
    // the check of the script reports functions that it does not know.
    bool hasFunction(std::string_view name) const override {
        return name == kNote || name == kPass || PrototypeModule::hasFunction(name);
    }

private:
    /// Raises the close value that its set names.
    static constexpr std::string_view kPass = "pass";

    // The set is the last part of the command: :function:note:set:3 raises note with the value 3,
    // which is heard as note 3. Other names go on to the base class, which holds the handlers
    // onReply and finish.
    void activateFunction(std::string_view name, std::string_view set,
                          const List& arguments) override {
        if (name == kNote) {
            EngineEvent::raise(kNote, set);
        } else if (name == kPass) {
            close(set);
        } else {
            PrototypeModule::activateFunction(name, set, arguments);
        }
    }

    void onReply(const RemotingReply& reply) { EngineEvent::raise(kNote, reply.value); }
};

class Interpreter : public RuntimeFixture {
protected:
    // The module member is already constructed when this body runs. That is early enough, because
    // the classes have to be registered only by the time the module is activated.
    Interpreter() {
        scriptClasses().addForm<Probe>("Probe");
        scriptClasses().addGateway<Wire>("Wire");
        serveSkins();
        listenFor({kNote, EngineEvent::ENGINE_REQUEST_START, EngineEvent::ENGINE_REQUEST_STOP,
                   EngineEvent::MODULE_DEACTIVE});
    }

    void startModule() {
        module.activate();
        waitUntil([this] { return module.modul_initialised(); });
    }

    Scripted module;
};

TEST_F(Interpreter, StartsOnceAllSkinsAreInAndAtOnceTheNextTime) {
    module.activate();
    // While skins are still on their way there is no form, so the form helper, which dereferences
    // the result, can be used only after the wait.
    EXPECT_EQ(module.getFormByID(":form:first"), nullptr);
    waitUntil([this] { return module.modul_initialised(); });
    EXPECT_NE(EngineGlobal::skin_manager().getSkinFast(SkinManager::FORMS_FLAGS_SKIN), nullptr);
    EXPECT_EQ(module.form().data, (List{"a", 7, Value()}));
    EXPECT_EQ(module.sp_module->position(), (Point{384, 512}));

    module.clearModule();
    module.activate();
    EXPECT_TRUE(module.form().active());
    EXPECT_EQ(module.sp_module->numChildren(), 2);
}

TEST_F(Interpreter, ShowsOneDialogAtATime) {
    startModule();
    module.execute(":form:first:set:b");
    EXPECT_EQ(module.form().data.front(), Value("a")) << "the dialog that shows is left alone";

    // The action for stay has keep set, so the form remains open, and its fields are stored in the
    // variable that fields_collector names.
    module.form().dispatchEvent("stay");
    EXPECT_TRUE(module.form().active());
    EXPECT_TRUE(module.variables["fields"].isRecord());
    module.form().dispatchEvent("go");
    // The first go has closed the form, so this one must do nothing and the three notes come only
    // once.
    module.form().dispatchEvent("go");
    EXPECT_FALSE(module.form().active());
    EXPECT_THAT(takeHeard(), ElementsAre("note stayed", "note 1", "note 2", "note 3"));

    module.execute(":form:first:set:b");
    EXPECT_EQ(module.form().data, List{"b"});
    std::vector<std::string> reports;
    perRun<Log>().report = [&](std::string_view line) { reports.emplace_back(line); };
    // Another form takes the place of the one that shows, while a second command for the same form
    // was ignored above. The unknown set is reported but does not keep the form from opening.
    module.execute(":form:second:set:missing");
    EXPECT_FALSE(module.form().active());
    EXPECT_TRUE(module.form(":form:second").active()) << "shown without parameters";
    EXPECT_THAT(reports,
                ElementsAre("the script of TEST names the unknown :form:second:set:missing"));
}

TEST_F(Interpreter, HearsOneReplyToItsLatestCall) {
    startModule();
    module.execute(":gateway:game:set:one");
    // This call replaces the first one, whose reply is then ignored. The second reply named two is
    // ignored as well, since the call has been answered by then. Only the first set has an info,
    // so 135 appears in one start event, and a single stop event ends the pair.
    module.execute(":gateway:game:set:two");
    Wire::answer("one");
    Wire::answer("two");
    Wire::answer("two");

    EXPECT_THAT(takeHeard(),
                ElementsAre("engine_request_start 135", "note ask(7)", "engine_request_start",
                            "note ask()", "engine_request_stop", "note two"));
}

TEST_F(Interpreter, ParentEndsItsSubModuleWithItself) {
    startModule();
    module.execute(":module:pause:set:pause");
    EngineEvent::raise(EngineEvent::FORM_CLOSE, "done");
    EXPECT_THAT(takeHeard(),
                ElementsAre("event_module_deactive TEST", "event_module_deactive MODULE_PAUSE"));

    EngineGlobal::module_pause().activate();
    EngineEvent::raise(EngineEvent::FORM_CLOSE, "done");
    EXPECT_TRUE(EngineGlobal::module_pause().active()) << "on its own it has no parent";
}

TEST_F(Interpreter, SubModulesCloseValueReachesTheEngineAndThenTheParent) {
    startModule();
    module.execute(":module:pause:set:pause");
    takeTold();
    // The check runs at the very moment a module reports its end, so it proves the order: the
    // engine has been told that the pause is over before the parent goes.
    engine->addEventListener(EngineEvent::MODULE_DEACTIVE, &*run, [this] {
        EXPECT_THAT(told, Contains(StartsWith("event_pause_off")));
    });
    // The set of the sub-module answers this value with finish, which raises done, and done makes
    // the parent clear itself.
    EngineEvent::raise(EngineEvent::FORM_CLOSE, EngineCloseEvent::PAUSE_ON_RESULT);

    EXPECT_EQ(takeHeard().at(0), "event_module_deactive TEST");
    EXPECT_FALSE(EngineGlobal::module_pause().active());
    EXPECT_EQ(module.sp_module->stage(), nullptr);
}

TEST_F(Interpreter, ActivatedWhileRunningItStartsAfresh) {
    startModule();
    module.execute(":gateway:game:set:one");
    const Weak<Wire> earlier = perRun<Weak<Wire>>();
    takeHeard();

    module.activate();
    ASSERT_TRUE(earlier) << "the call in flight goes on";
    // The earlier gateway can still speak, but the restart has cut its listeners off: the reply
    // brings neither a note nor a stop event. The empty list also shows that the restart itself
    // reported no end of the module.
    earlier->dispatchEvent("one", Record{{"error", 0}});
    EXPECT_TRUE(module.form().active());
    EXPECT_THAT(takeHeard(), IsEmpty());

    EngineEvent::raise(EngineEvent::FORM_CLOSE, "done");
    // A single end is reported, so the restart has not left a second set of listeners behind.
    EXPECT_THAT(takeHeard(), ElementsAre("event_module_deactive TEST"));
}

TEST_F(Interpreter, StartedAgainInAnswerToItsCloseValueItKeepsRunning) {
    // The command finish raises done, which the script answers by clearing the module. Here the
    // module is activated again during that same event, and the handling of the old value must not
    // end the new start.
    engine->addEventListener(EngineEvent::FORM_CLOSE, &*run, [this] { module.activate(); });
    startModule();
    module.execute(":function:finish");
    EXPECT_TRUE(module.form().active());
}

TEST_F(Interpreter, StopAllEndsItSilentlyEvenBeforeItsSkinsAreIn) {
    module.activate();
    EngineEvent::raise(EngineEvent::ALL_MODULE_LET_STOP);
    // Gives the skins time to arrive, which must not start a module that has been stopped.
    host.wait(2000);

    EXPECT_FALSE(module.modul_initialised());
    EXPECT_EQ(module.sp_module->stage(), nullptr);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(Interpreter, ScriptWithoutSkinsStartsInsideTheActivation) {
    Scripted bare("<module><start>:function:note:set:started</start></module>");
    // With no skins to wait for, the start command has to run before activate returns.
    bare.activate();
    EXPECT_THAT(takeHeard(), ElementsAre("note started"));
}

TEST_F(Interpreter, ItsScriptIsCheckedOnceWhenItFirstStarts) {
    std::vector<std::string> reports;
    perRun<Log>().report = [&](std::string_view line) { reports.emplace_back(line); };
    Scripted misspelt(R"(<module>
      <listeners><listener><event>done</event>
        <action><before>:function:nowhere</before><after>:module:pause:set:none</after></action>
      </listener></listeners>
      <gates><gate><id>:gateway:game</id><class>Wir</class></gate></gates>
      <modules><module><id>:module:pause</id><get>module_pause</get></module></modules>
    </module>)");
    misspelt.activate();
    // The second activation adds no lines, so the four reports come from the first one alone. The
    // gateway's class is reported ahead of the listener's commands, although the listeners come
    // first in the script.
    misspelt.activate();
    EXPECT_THAT(reports, ElementsAre("the script of TEST names the unknown Wir",
                                     "the script of TEST names the unknown nowhere",
                                     "the script of TEST names the unknown :module:pause:set:none",
                                     "the script of TEST has no start command"));
}

TEST_F(Interpreter, ASubModuleWhoseScriptCannotBeUsedEndsAtOnceAndItsParentGoesOn) {
    const support::TempFolder overlay;
    folders().overlay = overlay.path();
    overlay.write("builtin/portal_engine/scripts/pause.xml", "<module><start>");
    startModule();
    takeHeard();
    // As if the player had chosen Play at once: the parent's listener for it ends the parent.
    module.execute(":module:pause:set:pause");
    EXPECT_THAT(takeHeard(),
                ElementsAre("event_module_deactive TEST", "event_module_deactive MODULE_PAUSE"));
    EXPECT_FALSE(module.active());
    EXPECT_FALSE(EngineGlobal::module_pause().active());
    EXPECT_EQ(EngineGlobal::stage().getChildByName(ModulePause::MODULE_NAME), nullptr);
}

TEST_F(Interpreter, AChainTooDeepIsCutWithOneLineAndTheNextEventRunsItAgain) {
    // Each listener notes its close value and raises the next, each one step deeper.
    std::string listeners;
    // Makes eight listeners more than the limit, so the chain would go on if it were not cut.
    // Listener 0 notes 0 and raises n1, listener 1 notes 1 and raises n2, and so on.
    for (int step = 0; step < ScriptChain::kMaxDepth + 8; ++step) {
        listeners += fmt::format(
            "<listener><event>n{0}</event><action><before>:function:note:set:{0}</before>"
            "<present>:function:pass:set:n{1}</present><after>:function:note:set:after</after>"
            "</action></listener>",
            step, step + 1);
    }
    Scripted chain("<module><listeners>" + listeners +
                   "</listeners><start>:function:pass:set:idle</start></module>");
    chain.activate();
    std::vector<std::string> reports;
    perRun<Log>().report = [&](std::string_view line) { reports.emplace_back(line); };
    std::vector<std::string> notes;
    notes.reserve(ScriptChain::kMaxDepth + 1);
    // With the limit at 32, the notes expected before the cut run from 0 to 31.
    for (int step = 0; step < ScriptChain::kMaxDepth; ++step) {
        notes.push_back(fmt::format("note {}", step));
    }
    // Of the parts that come after the cut, only that of the first listener runs: it is no part
    // of the chain, but a command of the event's own.
    notes.emplace_back("note after");

    // The second round shows that the depth is counted afresh for a new event: the same notes come
    // again, and the cut is reported once more.
    for (int event = 0; event < 2; ++event) {
        EngineEvent::raise(EngineEvent::FORM_CLOSE, "n0");
        EXPECT_EQ(takeHeard(), notes);
    }
    const std::string cut =
        "the script of TEST runs commands more than 32 deep in one chain: the rest of it is not "
        "run";
    EXPECT_THAT(reports, ElementsAre(cut, cut));
}

TEST_F(Interpreter, UnknownNamesAreReportedAndChangeNothing) {
    startModule();
    std::vector<std::string> reports;
    perRun<Log>().report = [&](std::string_view line) { reports.emplace_back(line); };
    for (const auto* command : {"", "words", ":form:x", ":gateway:x", ":gateway:game:set:x",
                                ":module:x", ":function:x"}) {
        module.execute(command);
    }
    // Seven commands give five lines, so two of them pass without a report, but none may raise an
    // event or close the form that shows.
    EXPECT_THAT(reports, SizeIs(5));
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_TRUE(module.form().active());
}

}  // namespace
}  // namespace portal_engine
