/*
 * Checks how log calls reach the page's console and how nested values are written out. A page
 * object records console calls as text, so an expectation covers both the function name and its
 * arguments as JSON. The launch parameters act as filters once the trace has been initialised, and
 * the run's console can be muted without touching another.
 */
#include "portal_api/utils/global_trace.h"

#include "platform/codec/json.h"
#include "platform/display/runtime_stage.h"
#include "platform/services/page_bridge.h"
#include "support/framework_test.h"

namespace portal_api {
namespace {

using namespace platform;
using testing::ElementsAre;

struct Page final : PageBridge {
    std::optional<Value> call(std::string_view function, const List& arguments) override {
        calls.push_back(std::string(function) + toJson(arguments));
        return std::nullopt;
    }
    void addCallback(std::string_view /*name*/, Callback<const List&> /*callback*/) override {}
    std::string address() const override { return {}; }

    support::Lines calls;
};

class Trace : public support::FrameworkTest {
protected:
    Trace() { provide<PageBridge>(page); }

    std::shared_ptr<Page> page = std::make_shared<Page>();
    GlobalTrace trace;
};

TEST_F(Trace, WritesOnlyWhatTheLaunchParametersLetThrough) {
    device().launchParameters = {{"log_type", "message|system"}, {"log_class", ""}};
    // Before `ini` nothing is filtered and a default name heads the line. Afterwards the type must
    // be message or system, and the empty class filter admits an empty class but not Router.
    trace.log("trace", "Early", "unfiltered", {1});
    trace.ini(&runtimeStage(), "TavrolinApi");
    trace.log("system", "", "up");
    trace.log("system", "Router", "wrong class");
    trace.log("exception", "", "wrong type");
    EXPECT_THAT(page->calls,
                ElementsAre(R"(console.log[["[GlobalTrace] trace:Early # unfiltered\n",[1]]])",
                            R"(console.log[["[TavrolinApi] system: # up\n",[]]])"));
}

TEST_F(Trace, EachConsoleIsSwitchedByItself) {
    PageConsole other;
    // The trace writes through the run's console, so disabling that one silences it while `other`
    // keeps working.
    perRun<PageConsole>().disable();
    trace.log("system", "", "silenced");
    other.count("");
    other.time("load");
    perRun<PageConsole>().enable();
    perRun<PageConsole>().traceStack();
    EXPECT_THAT(page->calls, ElementsAre("console.count[[]]", R"(console.time[["load"]])",
                                         "console.trace[null]"));
}

TEST_F(Trace, DumpsNestedValuesWithIndents) {
    std::string written;
    perRun<Log>().debug = [&](std::string_view text) { written = text; };
    GlobalTrace::log_trace({List{1, Record{{"on", true}}}, Value(), nullptr});
    // Depth shows as three more dashes per level.
    EXPECT_EQ(written,
              "array:\n--- [0]=number:1\n--- [1]=object:\n------ 'on'=boolean:true\nobject:\n");
}

}  // namespace
}  // namespace portal_api
