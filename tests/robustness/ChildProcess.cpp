/*
 * Forks and executes a program, then polls for its end. WaitFor is the one place that reaps the
 * child and fills in _end; Send, Wait and the destructor all go through the _reaped flag it sets.
 * Output rereads the file on each call, so it also works while the child runs.
 */
#include "robustness/ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace robustness {

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::map<std::string, std::string>& environment,
                           std::filesystem::path outputFile, std::function<bool()> prepare)
    : _outputFile(std::move(outputFile)) {
    // These pointers lead into `arguments`, which must stay unchanged until execv; the closing
    // null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    _pid = fork();
    // The parent leaves here, and so does a failed fork, whose -1 makes Started() false.
    if (_pid != 0) {
        return;
    }
    const int output = open(_outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(output, STDOUT_FILENO);
    // Both streams share one file offset, so neither overwrites the other's text.
    dup2(output, STDERR_FILENO);
    for (const auto& [name, value] : environment) {
        setenv(name.c_str(), value.c_str(), 1);
    }
    if (prepare && !prepare()) {
        _exit(126);
    }
    execv(argv[0], argv.data());
    // Reached only if execv fails; _exit skips the exit handlers and stdio buffers copied from the
    // parent.
    _exit(127);
}

ChildProcess::~ChildProcess() {
    if (Started() && !_reaped) {
        Send(SIGKILL);
        Wait();
    }
}

bool ChildProcess::WaitFor(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    constexpr auto kPoll = std::chrono::milliseconds(20);
    while (!_reaped) {
        int status = 0;
        // WNOHANG gives 0 while the child runs. Polling comes before the deadline check, so
        // WaitFor(0) still notices a child that has ended.
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            _reaped = true;
            _end = {.exited = WIFEXITED(status) != 0,
                    .exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                    .signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0};
            break;
        }
        if (Clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

void ChildProcess::Send(int signal) {
    // Once reaped, the process number may belong to another process, so nothing more is sent to
    // it.
    if (Started() && !_reaped) {
        kill(_pid, signal);
    }
}

ChildEnd ChildProcess::Wait() {
    constexpr double kForever = 1e9;
    if (Started()) {
        WaitFor(kForever);
    }
    return _end;
}

std::string ChildProcess::Output() const {
    return ReadFile(_outputFile);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace robustness
