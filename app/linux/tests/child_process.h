#pragma once
// Processes the end-to-end tests start: each in a process group of its own,
// so that it and whatever it starts can be ended together, on failure too.
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lusaflex::desktop_test {

using Environment = std::map<std::string, std::string>;

class ChildProcess {
  public:
    // Starts argv[0] (searched on PATH) with the environment given on top of
    // ours; fdToPass, when not -1, is handed to the child as descriptor 3.
    ChildProcess(const std::vector<std::string>& argv, const Environment& env, int fdToPass = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The exit status once the process has ended within the time, or nothing.
    std::optional<int> WaitExit(std::chrono::milliseconds timeout);
    bool Running();
    // SIGTERM to the whole group, then SIGKILL to what is left.
    void Stop();

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// A running process's resident memory (VmRSS) in KiB, and how many file
// descriptors it holds open; -1 when it cannot be read.
long ResidentKiB(pid_t pid);
long OpenDescriptors(pid_t pid);

// Runs a command to its end and returns its standard output; exit status in *status.
std::string RunCommand(const std::vector<std::string>& argv, const Environment& env,
                       int* status = nullptr);

}  // namespace lusaflex::desktop_test
