#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace support {

/// The path of one of the project's programs, which lie beside the test's own.
inline std::string programPath(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

/// Waits in real time until the condition holds; false when it does not within a generous time.
[[nodiscard]] inline bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 60s;
    while (!condition()) {
        if (steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

/// Another program, running beside the test and ending with it at the latest.
class Process {
public:
    explicit Process(std::vector<std::string> command, std::string_view input = {}) {
        std::vector<char*> words;
        words.reserve(command.size() + 1);
        for (std::string& word : command) {
            words.push_back(word.data());
        }
        words.push_back(nullptr);
        const std::string streams[] = {folder_.write("in", input), folder_.write("out", ""),
                                       folder_.write("err", "")};
        id_ = fork();
        if (id_ < 0) {
            throw std::runtime_error("cannot start " + command.front());
        }
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
                dup2(open(streams[stream].c_str(), O_RDWR | O_CLOEXEC), stream);
            }
            execvp(words.front(), words.data());
            _exit(kNotFound);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { stop(); }

    /// Waits for the end and gives the exit status, or minus the signal that ended it.
    int wait() {
        if (id_ != 0) {
            waitpid(std::exchange(id_, 0), &status_, 0);
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -WTERMSIG(status_);
    }

    /// Whether it has ended, without waiting for it.
    bool ended() {
        if (id_ != 0 && waitpid(id_, &status_, WNOHANG) == id_) {
            id_ = 0;
        }
        return id_ == 0;
    }

    /// Sends the signal, and then waits.
    int stop(int signal = SIGTERM) {
        if (id_ != 0) {
            kill(id_, signal);
        }
        return wait();
    }

    /// What it has written so far.
    std::string output() const { return folder_.read("out"); }
    std::string errors() const { return folder_.read("err"); }

private:
    static constexpr int kNotFound = 127;

    TempFolder folder_;
    pid_t id_ = 0;
    int status_ = 0;
};

}  // namespace support
