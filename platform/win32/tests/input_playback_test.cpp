#include "platform/win32/input_playback.h"

#include <gtest/gtest.h>

#include <string>

namespace lusaflex::platform::win32 {
namespace {

// Handles this thread's messages for about ms milliseconds.
void Pump(DWORD ms) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(5);
    }
}

TEST(InputPlayback, ChangesRunAtOnceWhileNoInputIsOnItsWay) {
    InputPlayback playback;
    std::string done;
    playback.WhenPlayed([&] { done += "shown"; });
    EXPECT_EQ(done, "shown");
}

TEST(InputPlayback, ChangesWaitUntilTheHooksHaveSeenEverythingAndTheTargetHadItsMoment) {
    InputPlayback playback;
    std::string done;
    playback.Sent();
    playback.Sent();
    playback.WhenPlayed([&] { done += "topmost "; });
    playback.WhenPlayed([&] { done += "shown"; });
    playback.Seen();
    Pump(InputPlayback::kSettleMs * 2);
    EXPECT_EQ(done, "") << "one transition has not gone by yet";
    playback.Seen();
    EXPECT_EQ(done, "") << "never inside the hook that saw the last one";
    Pump(InputPlayback::kSettleMs * 2);
    EXPECT_EQ(done, "topmost shown") << "in the order asked";
    playback.WhenPlayed([&] { done += " again"; });
    EXPECT_EQ(done, "topmost shown again");
}

TEST(InputPlayback, InputTheHooksNeverSeeHoldsTheChangesOnlySoLong) {
    InputPlayback playback;
    bool done = false;
    playback.Sent();
    playback.WhenPlayed([&] { done = true; });
    Pump(InputPlayback::kLongestWaitMs / 2);
    EXPECT_FALSE(done);
    Pump(InputPlayback::kLongestWaitMs);
    EXPECT_TRUE(done);
    playback.Seen();  // late, or another program's: nothing waits for it
    EXPECT_TRUE(playback.Idle());
}

}  // namespace
}  // namespace lusaflex::platform::win32
