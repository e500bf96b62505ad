/*
 * Starts the tests' processes with posix_spawnp, each leading a process group of its own with no
 * signals blocked and with the caller's environment overlaid by the given entries. ChildProcess
 * reaps its child by polling waitpid and, on Stop or destruction, signals the whole group.
 * RunCommand collects a child's standard output through a pipe, and two readers take a process's
 * resident memory and open descriptors from /proc.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace lusaflex::desktop_test {
namespace {

// Entries are gathered into a map so that a name in env replaces ours; entries without '=' are
// dropped.
std::vector<std::string> MergedEnvironment(const Environment& env) {
    Environment merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const auto eq = text.find('=');
        if (eq != std::string::npos) merged[text.substr(0, eq)] = text.substr(eq + 1);
    }
    for (const auto& [key, value] : env) merged[key] = value;
    std::vector<std::string> list;
    for (const auto& [key, value] : merged) list.push_back(key + "=" + value);
    return list;
}

// The pointers stay valid only while strings is alive and unchanged; the null ends the array as
// exec requires.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

pid_t Spawn(const std::vector<std::string>& argv, const Environment& env,
            posix_spawn_file_actions_t* actions) {
    std::vector<std::string> args = argv;
    std::vector<std::string> envList = MergedEnvironment(env);
    auto argp = Pointers(args);
    auto envp = Pointers(envList);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Process group 0 makes the child lead a new group whose id is its pid, which kill(-pid_) in
    // Stop relies on; the empty mask keeps our blocked signals from being inherited.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    posix_spawnattr_setpgroup(&attr, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0].c_str(), actions, &attr, argp.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
    return pid;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Environment& env,
                           int fdToPass) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 leaves the new descriptor 3 without close-on-exec, so it survives the exec.
    if (fdToPass >= 0) posix_spawn_file_actions_adddup2(&actions, fdToPass, 3);
    pid_ = Spawn(argv, env, &actions);
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() { Stop(); }

std::optional<int> ChildProcess::WaitExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Once reaped, status_ is kept and returned without another waitpid; a timeout of 0 checks
    // once.
    while (!status_) {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // A death by signal reads like a shell's status: SIGKILL (9) gives 137.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

bool ChildProcess::Running() { return !WaitExit(std::chrono::milliseconds(0)); }

void ChildProcess::Stop() {
    if (pid_ <= 0) return;
    if (!status_) kill(-pid_, SIGTERM);
    if (!WaitExit(std::chrono::milliseconds(2000))) {
        kill(-pid_, SIGKILL);
        WaitExit(std::chrono::milliseconds(2000));
    }
    // Whatever the process started in its group goes too.
    kill(-pid_, SIGKILL);
    // With pid_ at -1, a later Stop, such as the destructor's, does nothing.
    pid_ = -1;
}

std::string RunCommand(const std::vector<std::string>& argv, const Environment& env, int* status) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    pid_t pid = -1;
    try {
        pid = Spawn(argv, env, &actions);
    } catch (...) {
        posix_spawn_file_actions_destroy(&actions);
        close(out[0]);
        close(out[1]);
        throw;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must close, or the read below never sees end of file.
    close(out[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int raw = 0;
    waitpid(pid, &raw, 0);
    if (status != nullptr) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return text;
}

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The line reads like "VmRSS:   1234 kB"; stol skips the blanks and stops at " kB".
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

long OpenDescriptors(pid_t pid) {
    std::error_code error;
    std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error);
    if (error) return -1;
    return std::distance(it, std::filesystem::directory_iterator{});
}

}  // namespace lusaflex::desktop_test
