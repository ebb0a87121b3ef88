#pragma once

#include <string>
#include <utility>

namespace portal_engine {

/// The commands that one command sets off, through the scripts of every module of the run. A
/// command may show a dialog, start a sub-module or raise a close value, and the listeners that
/// hear it run further commands before it returns: a chain, each command inside the one that set
/// it off. A script decides how deep a chain goes and how much it branches, so a chain is bounded
/// by what it costs: its depth by the stack that each step takes, its length by the time for which
/// it keeps the game from its next frame. Past either bound nothing more of the chain runs. The
/// next command that the program itself runs, such as the next part of the action that a dialog,
/// a reply or a close value set off, starts a chain of its own.
class ScriptChain {
public:
    /// Eight times as deep as the deepest chain of the shipped scripts, and a small part of the
    /// stack: each step takes a few kilobytes of it.
    static constexpr int kMaxDepth = 32;
    /// Nine times as long as the longest chain of the shipped scripts, and short enough that a
    /// chain which starts a module of three dialogs at every other command holds the game up for
    /// about two frames at most.
    static constexpr int kMaxCommands = 64;

    /// A command's place in the chain, for as long as it runs.
    class Step {
    public:
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step();

        /// Whether the command may run.
        explicit operator bool() const { return chain_ != nullptr; }
        /// Why the chain ends here, as the end of a sentence about a script, for the step that
        /// passed a bound; empty for the others.
        const std::string& fault() const { return fault_; }

    private:
        friend class ScriptChain;
        Step(ScriptChain* chain, std::string fault) : chain_(chain), fault_(std::move(fault)) {}

        ScriptChain* chain_;
        std::string fault_;
    };

    /// The step of one more command: refused past a bound, and after it until the chain ends.
    Step enter();

private:
    /// The commands running now, each inside the one before.
    int depth_ = 0;
    /// Those that the chain has run so far.
    int commands_ = 0;
    /// A bound was passed: the rest of the chain is refused.
    bool cut_ = false;
};

/// The run's one chain, which every command of every module passes.
ScriptChain& scriptChain();

}  // namespace portal_engine
