/*
 * Runs the script checks on the shipped module scripts and on copies that carry one deliberate
 * mistake. The helpers at the top turn a getter into the module's function lookup or its script,
 * which the checks need besides the script under test. unknownNames returns the names that lead
 * nowhere, scriptFaults returns readable sentences about structure as well as names, and
 * subModuleCycles follows getters from script to script. The cycle test builds a small graph of
 * its own, while the other tests look their modules up in ModuleRegistry.
 */
#include "portal_engine/modules/script/script_check.h"

#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "platform/store/files.h"
#include "portal_engine/engine_core_fixture.h"
#include "portal_engine/module_registry.h"
#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr std::string_view kScripts = "portal_engine/scripts";

using ScriptCheckTest = EngineCoreFixture;

// Throws instead of returning null, so a getter that leads to no PrototypeModule ends the test
// with that getter in the message.
PrototypeModule& scripted(std::string_view getter) {
    auto* module = dynamic_cast<PrototypeModule*>(ModuleRegistry::moduleByName(getter));
    if (!module) {
        throw std::logic_error("no scripted module " + std::string(getter));
    }
    return *module;
}

// The result holds a reference to the module and asks it again at each call, so the module has to
// outlive the result.
HasFunction functionsOf(const PrototypeModule& module) {
    return [&module](std::string_view name) { return module.hasFunction(name); };
}

// Null stands for a getter without a scripted module. The cycle test's scriptOf keeps the same
// convention for a getter that has no script to follow.
const ModuleScript* scriptOfModule(std::string_view getter) {
    const auto* module = dynamic_cast<const PrototypeModule*>(ModuleRegistry::moduleByName(getter));
    return module ? &module->script() : nullptr;
}

/// A copy of a shipped script with one text replaced.
std::string shippedWith(std::string_view name, std::string_view text,
                        std::string_view replacement) {
    std::string copy = readBuiltIn(std::string(kScripts) + "/" + std::string(name) + ".xml");
    const auto at = copy.find(text);
    // find gives the first occurrence, so later ones stay as shipped. Throwing when the text is
    // gone keeps a case from running on an unchanged copy after the shipped script has been
    // edited.
    if (at == std::string::npos) {
        throw std::logic_error(std::string(text) + " is not in " + std::string(name));
    }
    return copy.replace(at, text.size(), replacement);
}

TEST_F(ScriptCheckTest, EveryShippedScriptNamesOnlyWhatItsModuleHas) {
    // Maps the file name without its extension to the getter. The getter cannot be derived from
    // the name, since send_url_to_friends belongs to module_send_url.
    const std::map<std::string, std::string_view> modules = {
        {"achivments", "module_achivments"},
        {"intro", "module_intro"},
        {"login", "module_login"},
        {"pause", "module_pause"},
        {"preloader", "module_preloader"},
        {"rate_level", "module_rate_level"},
        {"save_avatar", "module_save_avatar"},
        {"send_gallery", "module_send_gallery"},
        {"send_level", "module_send_level"},
        {"send_set", "module_send_set"},
        {"send_url_to_friends", "module_send_url"},
        {"submit_score", "module_submit_score"},
        {"top_panel", "module_top_panel"},
        {"view_achivments", "module_view_achivments"},
        {"view_score", "module_view_score"},
    };
    std::size_t checked = 0;
    for (const auto& file : std::filesystem::directory_iterator(builtInPath(kScripts))) {
        const std::string name = file.path().stem().string();
        // ASSERT leaves the test here, before modules.at would throw for a file that has no entry.
        ASSERT_TRUE(modules.contains(name)) << name << " has no module in this test";
        const PrototypeModule& module = scripted(modules.at(name));
        // The script is checked here by its file name, and below the module is asked for the
        // faults it reports itself. Both lists have to be empty.
        EXPECT_THAT(unknownNames(ModuleScript::builtIn(name), functionsOf(module)), IsEmpty())
            << name;
        EXPECT_THAT(module.scriptFaults(), IsEmpty()) << name;
        ++checked;
    }
    // The loop notices a file without an entry. This count notices the reverse, an entry whose
    // file is gone, and also a directory that turned out empty.
    EXPECT_EQ(checked, modules.size());
}

TEST_F(ScriptCheckTest, AMisspeltNameInACopyOfAShippedScriptIsTheOneFound) {
    // The name found can be longer than the text replaced: breaking only
    // :set:error_remoting_submit_score is reported with :form:alert in front. When the first part
    // is already unknown the report stops there, so :form:alrt comes without its set. A gateway
    // call with no set is reported with an empty one, as :gateway:game:set:. A wrong handler is
    // reported bare, but a wrong command together with its handler.
    const struct {
        const char* kind;
        std::string_view correct;
        std::string_view misspelt;
        std::string_view found;
    } cases[] = {
        {"dialog", ":form:alert:set:error_remoting_get", ":form:alrt:set:error_remoting_get",
         ":form:alrt"},
        {"dialog's set", ":set:error_remoting_submit_score</present>",
         ":set:error_remoting_submit_scor</present>", ":form:alert:set:error_remoting_submit_scor"},
        {"gateway", "<start>:gateway:game:", "<start>:gateway:games:", ":gateway:games"},
        {"gateway's set", "<start>:gateway:game:set:get_leader_board_info",
         "<start>:gateway:game:set:get_leader_board_inf", ":gateway:game:set:get_leader_board_inf"},
        {"gateway without a set", "<start>:gateway:game:set:get_leader_board_info",
         "<start>:gateway:game", ":gateway:game:set:"},
        {"handler", ":function:handlerSubmitScore<", ":function:handlerSubmitScores<",
         "handlerSubmitScores"},
        {"sub-module", ":module:login:set:", ":module:logn:set:", ":module:logn"},
        {"sub-module's set", ":set:login_get_leader_board_id<", ":set:login_get_leader_board<",
         ":module:login:set:login_get_leader_board"},
        {"command", ":function:handlerOnResult<", ":functon:handlerOnResult<",
         ":functon:handlerOnResult"},
        {"getter", "<get>module_view_score<", "<get>module_veiw_score<", "module_veiw_score"},
        {"gateway operation", "<name>submitScore<", "<name>sumbitScore<", "sumbitScore"},
        {"dialog class", "<class>FormChallenge<", "<class>FormChalenge<", "FormChalenge"},
        {"gateway class", "<class>GameGateway<", "<class>GameGatway<", "GameGatway"},
    };
    const std::string shipped = readBuiltIn(std::string(kScripts) + "/submit_score.xml");
    const HasFunction hasFunction = functionsOf(scripted("module_submit_score"));
    for (const auto& [kind, correct, misspelt, found] : cases) {
        std::string copy = shipped;
        const auto at = copy.find(correct);
        ASSERT_NE(at, std::string::npos) << kind;
        copy.replace(at, correct.size(), misspelt);
        const ModuleScript script(parseXml(copy).value());
        // Matching a single element demands that the slip is reported once and that nothing else
        // in the copy becomes unknown through it.
        EXPECT_THAT(unknownNames(script, hasFunction), ElementsAre(found)) << kind;
    }
}

TEST_F(ScriptCheckTest, WhatAScriptGetsWrongIsSaidAsSuch) {
    // The faults are compared in order. Renaming the second set of :form:alert to the name of the
    // first gives two: the name now occurs twice, and the old name, still used elsewhere in the
    // script, has become unknown.
    const struct {
        const char* kind;
        std::string_view text;
        std::string_view replacement;
        std::vector<std::string> faults;
    } cases[] = {
        {"listener without its event",
         "<event>engine_close_submit_score_on_result</event>",
         "<event></event>",
         {"has a listener without its event among its own"}},
        {"dialog's listener without its event",
         "<event>on_click_ok_button</event>",
         "",
         {"has a listener without its event in "
          ":form:alert:set:error_remoting_get_leader_board_key"}},
        {"dialog given twice",
         "<forms>",
         "<forms><form><id>:form:alert</id><class>FormAlert</class>"
         "<skins><skin>forms.forms_skins</skin></skins></form>",
         {"gives the id :form:alert twice"}},
        {"set given twice",
         "<id>:set:error_remoting_submit_score</id>",
         "<id>:set:error_remoting_get_leader_board_key</id>",
         {"gives :form:alert the set :set:error_remoting_get_leader_board_key twice",
          "names the unknown :form:alert:set:error_remoting_submit_score"}},
        {"dialog without its class",
         "<class>FormAlert</class>",
         "",
         {"gives :form:alert no class"}},
        {"gateway without its class",
         "<class>GameGateway</class>",
         "",
         {"gives :gateway:game no class"}},
        {"dialog without its skin",
         "<skins><skin>forms.forms_skins</skin></skins>",
         "",
         {"gives :form:alert no skin"}},
        {"sub-module without its getter",
         "<get>module_login</get>",
         "",
         {"gives :module:login no getter"}},
        {"text that is no XML",
         "<module>\n  <listeners>",
         "<module\n  <listeners>",
         {"is not well-formed XML"}},
    };
    const HasFunction hasFunction = functionsOf(scripted("module_submit_score"));
    for (const auto& [kind, text, replacement, faults] : cases) {
        // fromText accepts malformed text and leaves it to scriptFaults to say so, which is why
        // the broken XML can be a row of this table.
        const auto script = ModuleScript::fromText(shippedWith("submit_score", text, replacement));
        EXPECT_THAT(scriptFaults(script, hasFunction, scriptOfModule), ElementsAreArray(faults))
            << kind;
    }

    const auto sites =
        ModuleScript::fromText("<sites><start>:function:clearModule</start></sites>");
    EXPECT_THAT(scriptFaults(sites, hasFunction, scriptOfModule),
                ElementsAre("is no module: its root is <sites>"));
}

TEST_F(ScriptCheckTest, EveryCycleOfSubModulesIsFoundOnceAndReadsFromItsLeastGetter) {
    const auto scriptRunning = [](const std::vector<std::string_view>& getters) {
        std::string modules;
        for (const auto getter : getters) {
            modules += fmt::format("<module><id>:module:{0}</id><get>{0}</get></module>", getter);
        }
        return ModuleScript(
            parseXml("<module><modules>" + modules + "</modules></module>").value());
    };
    // c runs a and b, b runs c and itself; d, run by a, runs nothing and has no script.
    const std::map<std::string, ModuleScript, std::less<>> scripts = {
        {"a", scriptRunning({"b", "d"})},
        {"b", scriptRunning({"c", "b"})},
        {"c", scriptRunning({"a", "b"})},
    };
    // The pointers lead into scripts, so the map has to stay unchanged while they are in use. Its
    // std::less<> lets find take the string_view without building a string.
    const ScriptOf scriptOf = [&scripts](std::string_view getter) -> const ModuleScript* {
        const auto found = scripts.find(getter);
        return found == scripts.end() ? nullptr : &found->second;
    };
    // Starting at c, the walk c, a, b, c closes one ring, c, b, c another, and b running itself a
    // third. A ring is turned to begin at its least getter, so the first reads a, b, c, a, with
    // the start repeated at the end. That gives a ring one spelling wherever it was entered.
    const Cycle abca = {"a", "b", "c", "a"};
    const Cycle bb = {"b", "b"};
    const Cycle bcb = {"b", "c", "b"};
    EXPECT_THAT(subModuleCycles(scriptRunning({"c"}), scriptOf),
                testing::UnorderedElementsAre(abca, bb, bcb));
    // d has no entry, so scriptOf returns null and the walk ends there without a cycle.
    EXPECT_THAT(subModuleCycles(scriptRunning({"d"}), scriptOf), IsEmpty());
    EXPECT_EQ(describeCycle(abca), "runs its sub-modules in a cycle: a -> b -> c -> a");
}

}  // namespace
}  // namespace portal_engine
