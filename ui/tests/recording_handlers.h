#pragma once
// MainWindow's handlers that write down every call with its arguments, for tests of
// what reaches them.
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/main_window_events.h"

namespace lusaflex::ui::testing {

// "name(a,b,...)", or the bare name for a handler without arguments.
template <typename... Args>
std::string Call(std::string_view name, const Args&... args) {
    std::ostringstream out;
    out << name;
    if constexpr (sizeof...(args) > 0) {
        const char* separator = "(";
        ((out << separator << args, separator = ","), ...);
        out << ')';
    }
    return out.str();
}

// The typed events' values by name, in their enums' order.
inline constexpr const char* kBoxNames[] = {"TitleStrip", "ResultPane", "SearchButton",
                                            "MenuButton", "HideButton"};
inline constexpr const char* kCommandNames[] = {
    "Instructions", "CreateShortcut", "Show", "HelpHtml", "HelpText", "CaptureToggle", "Quit"};
inline constexpr const char* kReasonNames[] = {"User", "Session", "TaskManager"};

// Handlers that write down every call with its arguments. What `during` holds
// for a handler's name runs inside that handler, to act from there.
class Recorder final : public ui::MainWindowEvents {
  public:
    std::vector<std::string> ran;
    std::map<std::string, std::function<void()>, std::less<>> during;
    bool entryTakes = false;  // OnSearchEntryKey's answer

    void OnLoad() override { Record(Call("OnLoad")); }
    void OnResize() override { Record(Call("OnResize")); }
    void OnCloseRequest(CloseReason reason) override {
        Record(Call("OnCloseRequest", kReasonNames[static_cast<int>(reason)]));
    }
    void OnTerminate() override { Record(Call("OnTerminate")); }
    bool OnSearchEntryKey(char32_t typed) override {
        Record(Call("OnSearchEntryKey", static_cast<std::uint32_t>(typed)));
        return entryTakes;
    }
    void OnPointerOver(Box box) override {
        Record(Call("OnPointerOver", kBoxNames[static_cast<int>(box)]));
    }
    void OnTitleStripPressed() override { Record(Call("OnTitleStripPressed")); }
    void OnResultPaneClicked(platform::Twips y) override { Record(Call("OnResultPaneClicked", y)); }
#define LUSAFLEX_PLAIN(handler) \
    void handler() override { Record(Call(#handler)); }
    LUSAFLEX_PLAIN(OnSearchClicked)
    LUSAFLEX_PLAIN(OnMenuButtonClicked)
    LUSAFLEX_PLAIN(OnHideClicked)
    LUSAFLEX_PLAIN(OnScrollBarChange)
    LUSAFLEX_PLAIN(OnScrollBarScroll)
    LUSAFLEX_PLAIN(OnCaptureTimer)
    LUSAFLEX_PLAIN(OnTrayIconActivated)
    LUSAFLEX_PLAIN(OnTrayIconMenu)
    LUSAFLEX_PLAIN(OnNonCapturePress)
    LUSAFLEX_PLAIN(OnCaptureWordArrived)
#undef LUSAFLEX_PLAIN
    // Whether the source types into the application, as a number.
    void OnCaptureRequested(platform::WordSource& source) override {
        Record(Call("OnCaptureRequested", source.TypesIntoApplication() ? 1 : 0));
    }
    void OnMenuCommand(MenuCommand command) override {
        Record(Call("OnMenuCommand", kCommandNames[static_cast<int>(command)]));
    }

  private:
    void Record(std::string call) {
        const std::string name = call.substr(0, call.find('('));
        ran.push_back(std::move(call));
        if (const auto act = during.find(name); act != during.end()) act->second();
    }
};

}  // namespace lusaflex::ui::testing
