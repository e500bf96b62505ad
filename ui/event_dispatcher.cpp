#include "ui/event_dispatcher.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/failure.h"

namespace lusaflex::ui {
namespace {

using platform::Form1Events;
using platform::Twips;
using MouseHandler = void (Form1Events::*)(std::int16_t, std::int16_t, Twips, Twips);
using ClickHandler = void (Form1Events::*)();
using IndexedClickHandler = void (Form1Events::*)(std::int16_t);

template <typename Handler>
struct Named {
    std::string_view name;
    Handler handler = nullptr;  // nullptr: the control has no such handler
};

// Which handler each picture box's events reach.
struct PaneEvents {
    std::string_view control;
    Named<MouseHandler> mouseMove;
    Named<MouseHandler> mouseDown;
    Named<ClickHandler> click;
};

constexpr PaneEvents kPanes[] = {
    {"Picture1",
     {"Picture1_MouseMove", &Form1Events::Picture1_MouseMove},
     {"Picture1_MouseDown", &Form1Events::Picture1_MouseDown},
     {}},
    {"Picture2",
     {"Picture2_MouseMove", &Form1Events::Picture2_MouseMove},
     {"Picture2_MouseDown", &Form1Events::Picture2_MouseDown},
     {"Picture2_Click", &Form1Events::Picture2_Click}},
    {"Picture3",
     {"Picture3_MouseMove", &Form1Events::Picture3_MouseMove},
     {},
     {"Picture3_Click", &Form1Events::Picture3_Click}},
    {"Picture4",
     {"Picture4_MouseMove", &Form1Events::Picture4_MouseMove},
     {},
     {"Picture4_Click", &Form1Events::Picture4_Click}},
    {"Picture5",
     {"Picture5_MouseMove", &Form1Events::Picture5_MouseMove},
     {},
     {"Picture5_Click", &Form1Events::Picture5_Click}},
};

// Which handler each menu item reaches; the indexed items are given their index.
struct MenuItemEvents {
    std::string_view item;
    std::string_view name;
    IndexedClickHandler indexed = nullptr;
    ClickHandler plain = nullptr;
};

constexpr MenuItemEvents kMenuItems[] = {
    {"informa", "informa_Click", &Form1Events::informa_Click},
    {"shortcurt", "shortcurt_Click", nullptr, &Form1Events::shortcurt_Click},
    {"show", "show_Click", &Form1Events::show_Click},
    {"insthtm", "insthtm_Click", &Form1Events::insthtm_Click},
    {"instxt", "instxt_Click", &Form1Events::instxt_Click},
    {"atal", "atal_Click", &Form1Events::atal_Click},
    {"encerra", "encerra_Click", &Form1Events::encerra_Click},
};

const PaneEvents* PaneOf(std::string_view control) {
    const auto* found = std::ranges::find(kPanes, control, &PaneEvents::control);
    return found == std::end(kPanes) ? nullptr : found;
}

}  // namespace

EventDispatcher::EventDispatcher(std::function<void()> leave) : leave_(std::move(leave)) {}

template <typename Call>
void EventDispatcher::Run(Origin origin, std::string_view name, Call&& call) noexcept {
    if (ended_ || handlers_ == nullptr) return;
    if (loading_ && origin == Origin::Outside) return;
    const int length = static_cast<int>(name.size());
    try {
        call(*handlers_);
    } catch (const platform::PlatformError&) {
        // The expected failure: the rest of the handler is abandoned, silently.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lusaflex: %.*s: %s\n", length, name.data(), e.what());
    } catch (...) {
        // Nothing may unwind into the window system's code that called us.
        std::fprintf(stderr, "lusaflex: %.*s: falha desconhecida\n", length, name.data());
    }
}

void EventDispatcher::Load() {
    loading_ = true;
    Run(Origin::Program, "Form_Load", [](Form1Events& f) { f.Form_Load(); });
    loading_ = false;
}

void EventDispatcher::End() {
    if (ended_) return;
    ended_ = true;
    if (leave_) leave_();
}

bool EventDispatcher::Close(CloseReason reason, const std::function<void()>& unload) {
    if (ended_) return true;
    std::int16_t cancel = 0;
    Run(Origin::Outside, "Form_QueryUnload",
        [&](Form1Events& f) { f.Form_QueryUnload(cancel, static_cast<std::int16_t>(reason)); });
    if (cancel != 0) return false;
    if (unload) unload();
    Run(Origin::Program, "Form_Terminate", [](Form1Events& f) { f.Form_Terminate(); });
    End();
    return true;
}

void EventDispatcher::MouseMove(std::string_view control, std::int16_t button, std::int16_t shift,
                                Twips x, Twips y) {
    const PaneEvents* pane = PaneOf(control);
    if (pane == nullptr || pane->mouseMove.handler == nullptr) return;
    Run(Origin::Outside, pane->mouseMove.name,
        [&](Form1Events& f) { (f.*pane->mouseMove.handler)(button, shift, x, y); });
}

void EventDispatcher::MouseDown(std::string_view control, std::int16_t button, std::int16_t shift,
                                Twips x, Twips y) {
    const PaneEvents* pane = PaneOf(control);
    if (pane == nullptr || pane->mouseDown.handler == nullptr) return;
    Run(Origin::Outside, pane->mouseDown.name,
        [&](Form1Events& f) { (f.*pane->mouseDown.handler)(button, shift, x, y); });
}

void EventDispatcher::Click(std::string_view control) {
    const PaneEvents* pane = PaneOf(control);
    if (pane == nullptr || pane->click.handler == nullptr) return;
    Run(Origin::Outside, pane->click.name, [&](Form1Events& f) { (f.*pane->click.handler)(); });
}

void EventDispatcher::KeyPress(std::int16_t& keyAscii) {
    Run(Origin::Outside, "Text1_KeyPress", [&](Form1Events& f) { f.Text1_KeyPress(keyAscii); });
}

void EventDispatcher::ScrollChange(Origin origin) {
    Run(origin, "VScroll1_Change", [](Form1Events& f) { f.VScroll1_Change(); });
}

void EventDispatcher::Scroll() {
    Run(Origin::Outside, "VScroll1_Scroll", [](Form1Events& f) { f.VScroll1_Scroll(); });
}

void EventDispatcher::Resize(Origin origin) {
    Run(origin, "Form_Resize", [](Form1Events& f) { f.Form_Resize(); });
}

void EventDispatcher::Tick() {
    Run(Origin::Outside, "Timer1_Timer", [](Form1Events& f) { f.Timer1_Timer(); });
}

void EventDispatcher::MenuItem(std::string_view item, std::optional<std::int16_t> index) {
    const auto* found = std::ranges::find(kMenuItems, item, &MenuItemEvents::item);
    if (found == std::end(kMenuItems)) return;
    Run(Origin::Outside, found->name, [&](Form1Events& f) {
        if (found->indexed != nullptr) {
            (f.*found->indexed)(index.value_or(0));
        } else {
            (f.*found->plain)();
        }
    });
}

void EventDispatcher::InputMessage(const platform::InputPress& press) {
    Run(Origin::Outside, "hook20001_InputMessage",
        [&](Form1Events& f) { f.hook20001_InputMessage(press); });
}

void EventDispatcher::TrayActivate() {
    Run(Origin::Outside, "Icone1_TrayActivate", [](Form1Events& f) { f.Icone1_TrayActivate(); });
}

void EventDispatcher::TrayMenu() {
    Run(Origin::Outside, "Icone1_TrayMenu", [](Form1Events& f) { f.Icone1_TrayMenu(); });
}

}  // namespace lusaflex::ui
