// The tray icon's picture at the size the notification area draws it (the
// small-icon size at the system's DPI), not a larger one the shell would
// shrink; an unreadable icon file is a clear failure.
#include <gtest/gtest.h>

#include <string>

#include "platform/failure.h"
#include "platform/win32/pixel_scale.h"
#include "platform/win32/tray_icon_win32.h"

namespace lusaflex::platform::win32 {
namespace {

// The staged icon file as a Windows path: Wine's drive Z: is the root.
std::wstring StagedIcon() {
    const std::string unixPath = LUSAFLEX_STAGED_ICON;
    std::wstring path = L"Z:";
    for (char c : unixPath) path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    return path;
}

int IconWidth(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return 0;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

TEST(TrayIconWin32, TheIconFileIsLoadedAtTheShellsSmallSize) {
    HICON icon = LoadSmallIcon(StagedIcon());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(IconWidth(icon), SmallIconSize());
    DestroyIcon(icon);
}

TEST(TrayIconWin32, AnUnreadableIconFileIsAClearFailure) {
    EXPECT_EQ(LoadSmallIcon(std::wstring(L"Z:\\nowhere\\ZEV.ico")), nullptr);
    TrayIconWin32 tray(nullptr);
    EXPECT_THROW(tray.SetIconFile("Z:\\nowhere\\ZEV.ico"), platform::PlatformError);
}

}  // namespace
}  // namespace lusaflex::platform::win32
