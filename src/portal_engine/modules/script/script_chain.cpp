/*
 * Bounds a chain of commands by nesting and by total count. enter hands each command a Step, whose
 * end lowers the depth; when the outermost one ends, the counts start afresh.
 */
#include "portal_engine/modules/script/script_chain.h"

#include <fmt/format.h>

#include "platform/core/run.h"

namespace portal_engine {

ScriptChain::Step::~Step() {
    if (chain_ && --chain_->depth_ == 0) {
        chain_->commands_ = 0;
        chain_->cut_ = false;
    }
}

ScriptChain::Step ScriptChain::enter() {
    // Later refusals carry no fault, so a cut chain is reported once.
    if (cut_) {
        return {nullptr, {}};
    }
    std::string fault;
    // With 32 commands running, a 33rd inside them is refused.
    if (depth_ == kMaxDepth) {
        fault = fmt::format("runs commands more than {} deep in one chain", kMaxDepth);
    } else if (commands_ == kMaxCommands) {
        fault = fmt::format("runs more than {} commands in one chain", kMaxCommands);
    }
    if (!fault.empty()) {
        cut_ = true;
        return {nullptr, fault + ": the rest of it is not run"};
    }
    ++depth_;
    ++commands_;
    return {this, {}};
}

ScriptChain& scriptChain() {
    return platform::perRun<ScriptChain>();
}

}  // namespace portal_engine
