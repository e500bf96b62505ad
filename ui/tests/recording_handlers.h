#pragma once
// Form1's handlers that write down every call with its arguments, for tests of
// what reaches them.
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form_events.h"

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
class Recorder final : public platform::Form1Events {
  public:
    std::vector<std::string> ran;
    std::map<std::string, std::function<void()>, std::less<>> during;
    std::int16_t cancel = 0;  // Form_QueryUnload's answer

    void Form_Load() override { Record(Call("Form_Load")); }
    void Form_Resize() override { Record(Call("Form_Resize")); }
    void Form_QueryUnload(std::int16_t& c, std::int16_t reason) override {
        c = cancel;
        Record(Call("Form_QueryUnload", reason));
    }
    void Form_Terminate() override { Record(Call("Form_Terminate")); }
    void Text1_KeyPress(std::int16_t& keyAscii) override {
        Record(Call("Text1_KeyPress", keyAscii));
        keyAscii = 0;
    }
#define LUSAFLEX_MOUSE(handler)                                                                 \
    void handler(std::int16_t button, std::int16_t shift, platform::Twips x, platform::Twips y) \
        override {                                                                              \
        Record(Call(#handler, button, shift, x, y));                                            \
    }
    LUSAFLEX_MOUSE(Picture1_MouseDown)
    LUSAFLEX_MOUSE(Picture1_MouseMove)
    LUSAFLEX_MOUSE(Picture2_MouseMove)
    LUSAFLEX_MOUSE(Picture2_MouseDown)
    LUSAFLEX_MOUSE(Picture3_MouseMove)
    LUSAFLEX_MOUSE(Picture4_MouseMove)
    LUSAFLEX_MOUSE(Picture5_MouseMove)
#undef LUSAFLEX_MOUSE
#define LUSAFLEX_PLAIN(handler) \
    void handler() override { Record(Call(#handler)); }
    LUSAFLEX_PLAIN(Picture2_Click)
    LUSAFLEX_PLAIN(Picture3_Click)
    LUSAFLEX_PLAIN(Picture4_Click)
    LUSAFLEX_PLAIN(Picture5_Click)
    LUSAFLEX_PLAIN(VScroll1_Change)
    LUSAFLEX_PLAIN(VScroll1_Scroll)
    LUSAFLEX_PLAIN(Timer1_Timer)
    LUSAFLEX_PLAIN(Icone1_TrayActivate)
    LUSAFLEX_PLAIN(Icone1_TrayMenu)
    LUSAFLEX_PLAIN(shortcurt_Click)
#undef LUSAFLEX_PLAIN
    // What was pressed and the set held, as numbers.
    void hook20001_InputMessage(const platform::InputPress& press) override {
        Record(Call("hook20001_InputMessage", static_cast<int>(press.pressed),
                    static_cast<int>(press.held)));
    }
#define LUSAFLEX_INDEXED(handler) \
    void handler(std::int16_t index) override { Record(Call(#handler, index)); }
    LUSAFLEX_INDEXED(informa_Click)
    LUSAFLEX_INDEXED(show_Click)
    LUSAFLEX_INDEXED(insthtm_Click)
    LUSAFLEX_INDEXED(instxt_Click)
    LUSAFLEX_INDEXED(atal_Click)
    LUSAFLEX_INDEXED(encerra_Click)
#undef LUSAFLEX_INDEXED

  private:
    void Record(std::string call) {
        const std::string name = call.substr(0, call.find('('));
        ran.push_back(std::move(call));
        if (const auto act = during.find(name); act != during.end()) act->second();
    }
};

}  // namespace lusaflex::ui::testing
