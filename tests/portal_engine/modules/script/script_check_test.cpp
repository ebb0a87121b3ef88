#include "portal_engine/modules/script/script_check.h"

#include <filesystem>
#include <map>

#include "platform/store/files.h"
#include "portal_engine/engine_core_fixture.h"
#include "portal_engine/module_registry.h"
#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kScripts = "portal_engine/scripts";

using ScriptCheckTest = EngineCoreFixture;

PrototypeModule& scripted(std::string_view getter) {
    auto* module = dynamic_cast<PrototypeModule*>(ModuleRegistry::moduleByName(getter));
    if (!module) {
        throw std::logic_error("no scripted module " + std::string(getter));
    }
    return *module;
}

HasFunction functionsOf(const PrototypeModule& module) {
    return [&module](std::string_view name) { return module.hasFunction(name); };
}

TEST_F(ScriptCheckTest, EveryShippedScriptNamesOnlyWhatItsModuleHas) {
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
        ASSERT_TRUE(modules.contains(name)) << name << " has no module in this test";
        const PrototypeModule& module = scripted(modules.at(name));
        EXPECT_THAT(unknownNames(ModuleScript::builtIn(name), functionsOf(module)), IsEmpty())
            << name;
        EXPECT_THAT(module.unknownNames(), IsEmpty()) << name;
        ++checked;
    }
    EXPECT_EQ(checked, modules.size());
}

TEST_F(ScriptCheckTest, AMisspeltNameInACopyOfAShippedScriptIsTheOneFound) {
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
        EXPECT_THAT(unknownNames(script, hasFunction), ElementsAre(found)) << kind;
    }
}

}  // namespace
}  // namespace portal_engine
