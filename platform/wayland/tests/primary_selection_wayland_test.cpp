/*
 * Checks what ReadPrimarySelection says when no compositor answers: a path with no socket gives
 * NoCompositor, and a socket that accepts and then closes gives CompositorGone with empty text.
 * HangingUpSocket listens on a Unix socket in the temporary folder, named by process id, and a
 * thread accepts one connection and closes it.
 */
#include "platform/wayland/primary_selection_wayland.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace lusaflex::platform::wayland {
namespace {

namespace fs = std::filesystem;

// A socket where a compositor would be that hangs up on whoever connects.
class HangingUpSocket {
  public:
    HangingUpSocket()
        : path_(fs::temp_directory_path() / ("lusaflex-hangup-" + std::to_string(getpid()))) {
        // A leftover file at this path would make bind fail.
        fs::remove(path_);
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies at most one byte less than sun_path, leaving the zeroed terminator; a longer path
        // is cut short.
        path_.string().copy(address.sun_path, sizeof address.sun_path - 1);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 1);
        acceptor_ = std::thread([this] {
            const int client = accept(listener_, nullptr, nullptr);
            if (client >= 0) close(client);
        });
    }
    ~HangingUpSocket() {
        // On Linux, shutting down the listener wakes an accept still blocked because no client
        // came, so join can return.
        shutdown(listener_, SHUT_RDWR);
        acceptor_.join();
        close(listener_);
        fs::remove(path_);
    }
    std::string path() const { return path_.string(); }

  private:
    fs::path path_;
    int listener_ = -1;
    std::thread acceptor_;
};

TEST(ReadPrimarySelection, SaysWhyWhenThereIsNoCompositorToAsk) {
    EXPECT_EQ(ReadPrimarySelection("/nonexistent/wayland-0").outcome,
              SelectionOutcome::NoCompositor);

    HangingUpSocket hangingUp;
    const SelectionRead read = ReadPrimarySelection(hangingUp.path());
    EXPECT_EQ(read.outcome, SelectionOutcome::CompositorGone) << OutcomeName(read.outcome);
    EXPECT_TRUE(read.text.empty());
}

}  // namespace
}  // namespace lusaflex::platform::wayland
