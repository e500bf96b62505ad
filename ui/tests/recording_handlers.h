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

// Handlers that write down every call with its arguments. What `during` holds
// for a handler's name runs inside that handler, to act from there.
class Recorder final : public ui::MainWindowEvents {
  public:
    std::vector<std::string> ran;
    std::map<std::string, std::function<void()>, std::less<>> during;
    std::int16_t cancel = 0;  // OnCloseRequest's answer

    void OnLoad() override { Record(Call("OnLoad")); }
    void OnResize() override { Record(Call("OnResize")); }
    void OnCloseRequest(std::int16_t& c, std::int16_t reason) override {
        c = cancel;
        Record(Call("OnCloseRequest", reason));
    }
    void OnTerminate() override { Record(Call("OnTerminate")); }
    void OnSearchEntryKeyPress(std::int16_t& keyAscii) override {
        Record(Call("OnSearchEntryKeyPress", keyAscii));
        keyAscii = 0;
    }
#define LUSAFLEX_MOUSE(handler)                                                                 \
    void handler(std::int16_t button, std::int16_t shift, platform::Twips x, platform::Twips y) \
        override {                                                                              \
        Record(Call(#handler, button, shift, x, y));                                            \
    }
    LUSAFLEX_MOUSE(OnTitleStripMouseDown)
    LUSAFLEX_MOUSE(OnTitleStripMouseMove)
    LUSAFLEX_MOUSE(OnResultPaneMouseMove)
    LUSAFLEX_MOUSE(OnResultPaneMouseDown)
    LUSAFLEX_MOUSE(OnSearchButtonMouseMove)
    LUSAFLEX_MOUSE(OnMenuButtonMouseMove)
    LUSAFLEX_MOUSE(OnHideButtonMouseMove)
#undef LUSAFLEX_MOUSE
#define LUSAFLEX_PLAIN(handler) \
    void handler() override { Record(Call(#handler)); }
    LUSAFLEX_PLAIN(OnResultPaneClicked)
    LUSAFLEX_PLAIN(OnSearchClicked)
    LUSAFLEX_PLAIN(OnMenuButtonClicked)
    LUSAFLEX_PLAIN(OnHideClicked)
    LUSAFLEX_PLAIN(OnScrollBarChange)
    LUSAFLEX_PLAIN(OnScrollBarScroll)
    LUSAFLEX_PLAIN(OnCaptureTimer)
    LUSAFLEX_PLAIN(OnTrayIconActivated)
    LUSAFLEX_PLAIN(OnTrayIconMenu)
    LUSAFLEX_PLAIN(OnCreateShortcutClicked)
    LUSAFLEX_PLAIN(OnNonCapturePress)
#undef LUSAFLEX_PLAIN
    // Whether the source types into the application, as a number.
    void OnCaptureRequested(platform::WordSource& source) override {
        Record(Call("OnCaptureRequested", source.TypesIntoApplication() ? 1 : 0));
    }
#define LUSAFLEX_INDEXED(handler) \
    void handler(std::int16_t index) override { Record(Call(#handler, index)); }
    LUSAFLEX_INDEXED(OnInstructionsClicked)
    LUSAFLEX_INDEXED(OnShowClicked)
    LUSAFLEX_INDEXED(OnHelpHtmlClicked)
    LUSAFLEX_INDEXED(OnHelpTextClicked)
    LUSAFLEX_INDEXED(OnCaptureToggle)
    LUSAFLEX_INDEXED(OnQuitClicked)
#undef LUSAFLEX_INDEXED

  private:
    void Record(std::string call) {
        const std::string name = call.substr(0, call.find('('));
        ran.push_back(std::move(call));
        if (const auto act = during.find(name); act != during.end()) act->second();
    }
};

}  // namespace lusaflex::ui::testing
