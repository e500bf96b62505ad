// The clipboard through Wine's real one (shared with the test desktop).
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

#include "platform/failure.h"
#include "platform/win32/services_win32.h"
#include "platform/win32/utf16.h"

namespace lusaflex::platform::win32 {
namespace {

void PutText(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

// Another program holding the clipboard open for a while.
class Holder {
  public:
    explicit Holder(DWORD ms)
        : thread_([this, ms] {
              HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                                           nullptr, GetModuleHandleW(nullptr), nullptr);
              if (OpenClipboard(owner)) {
                  open_ = true;
                  Sleep(ms);
                  CloseClipboard();
              }
              open_ = true;
              DestroyWindow(owner);
          }) {
        while (!open_) Sleep(1);
    }
    ~Holder() { thread_.join(); }

  private:
    std::atomic<bool> open_{false};
    std::thread thread_;
};

TEST(Clipboard, TextComesBackAsUtf8WithItsBlanksAndLineBreaks) {
    ClipboardWin32 clipboard(nullptr);
    PutText(L"fizemos \r\npôr");
    EXPECT_EQ(clipboard.GetText(), "fizemos \r\npôr");
    clipboard.Clear();
    EXPECT_EQ(clipboard.GetText(), "");
}

TEST(Clipboard, NonTextDataCountsAsEmpty) {
    ClipboardWin32 clipboard(nullptr);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    SetClipboardData(CF_BITMAP, bitmap);
    CloseClipboard();
    EXPECT_EQ(clipboard.GetText(), "");
}

TEST(Clipboard, ABriefHoldByAnotherProgramIsWaitedOutALongOneFails) {
    ClipboardWin32 clipboard(nullptr);
    PutText(L"cantar");
    {
        Holder holder(40);
        EXPECT_EQ(clipboard.GetText(), "cantar");
    }
    {
        Holder holder(1500);
        EXPECT_THROW(clipboard.Clear(), platform::PlatformError);
    }
    EXPECT_EQ(clipboard.GetText(), "cantar") << "the failed Clear emptied nothing";
}

// Runs this thread's messages until done() or the time is up.
bool PumpUntil(const std::function<bool()>& done, DWORD ms) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > ms) return false;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(5);
    }
    return true;
}

// Another program's copy, from a thread of its own.
void PutTextElsewhere(const std::wstring& text) {
    std::thread([&] { PutText(text); }).join();
}

TEST(Clipboard, ChangesAreHeardOnlyWhileSomeoneListens) {
    ClipboardWin32 clipboard(nullptr);
    int heard = 0;
    clipboard.OnChange([&] { ++heard; });

    PutTextElsewhere(L"cantávamos");
    ASSERT_TRUE(PumpUntil([&] { return heard > 0; }, 3000)) << "another program's copy";
    EXPECT_EQ(clipboard.GetText(), "cantávamos");

    heard = 0;
    clipboard.Clear();
    EXPECT_TRUE(PumpUntil([&] { return heard > 0; }, 3000)) << "our own emptying is heard too";

    clipboard.OnChange({});
    heard = 0;
    PutTextElsewhere(L"fizemos");
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(heard, 0) << "no listener, nothing heard";
}

TEST(Clipboard, AListenerMayStopListeningFromItsOwnCall) {
    ClipboardWin32 clipboard(nullptr);
    int heard = 0;
    clipboard.OnChange([&] {
        ++heard;
        clipboard.OnChange({});  // as a capture does once its word has come
    });
    PutTextElsewhere(L"disse");
    ASSERT_TRUE(PumpUntil([&] { return heard > 0; }, 3000));
    PutTextElsewhere(L"pôde");
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(heard, 1);

    clipboard.OnChange([&] { heard = 100; });
    PutTextElsewhere(L"vieram");
    EXPECT_TRUE(PumpUntil([&] { return heard == 100; }, 3000)) << "listening again";
}

}  // namespace
}  // namespace lusaflex::platform::win32
