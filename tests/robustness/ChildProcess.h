#pragma once
// A copy of the game started as its own process, so that a test can kill it at any moment or see it crash.
//
// The child's standard output and error both go to one file. `prepare`, when given, runs in the child just
// before the program starts (to drop rights or hide a folder); it must use system calls only, and a false
// answer ends the child with status 126. The destructor kills a child still running and reaps it.

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace robustness {

struct ChildEnd {
    bool exited = false;  // false: ended by a signal
    int exitCode = -1;
    int signal = 0;
};

class ChildProcess {
public:
    ChildProcess(std::vector<std::string> arguments, const std::map<std::string, std::string>& environment,
                 std::filesystem::path outputFile, std::function<bool()> prepare = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool Started() const { return _pid > 0; }
    // True when the child ended within `seconds` of real time.
    bool WaitFor(double seconds);
    void Send(int signal);
    // Waits for the end (after a signal sent, or of its own accord).
    ChildEnd Wait();
    std::string Output() const;

private:
    int _pid = -1;
    bool _reaped = false;
    ChildEnd _end;
    std::filesystem::path _outputFile;
};

// The whole file, or empty.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace robustness
