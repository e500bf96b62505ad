#include "ui/event_dispatcher.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/failure.h"

namespace lusaflex::ui {
namespace {

using platform::Twips;
using MouseHandler = void (MainWindowEvents::*)(std::int16_t, std::int16_t, Twips, Twips);
using ClickHandler = void (MainWindowEvents::*)();
using IndexedClickHandler = void (MainWindowEvents::*)(std::int16_t);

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
    {"titleStrip",
     {"OnTitleStripMouseMove", &MainWindowEvents::OnTitleStripMouseMove},
     {"OnTitleStripMouseDown", &MainWindowEvents::OnTitleStripMouseDown},
     {}},
    {"resultPane",
     {"OnResultPaneMouseMove", &MainWindowEvents::OnResultPaneMouseMove},
     {"OnResultPaneMouseDown", &MainWindowEvents::OnResultPaneMouseDown},
     {"OnResultPaneClicked", &MainWindowEvents::OnResultPaneClicked}},
    {"searchButton",
     {"OnSearchButtonMouseMove", &MainWindowEvents::OnSearchButtonMouseMove},
     {},
     {"OnSearchClicked", &MainWindowEvents::OnSearchClicked}},
    {"menuButton",
     {"OnMenuButtonMouseMove", &MainWindowEvents::OnMenuButtonMouseMove},
     {},
     {"OnMenuButtonClicked", &MainWindowEvents::OnMenuButtonClicked}},
    {"hideButton",
     {"OnHideButtonMouseMove", &MainWindowEvents::OnHideButtonMouseMove},
     {},
     {"OnHideClicked", &MainWindowEvents::OnHideClicked}},
};

// Which handler each menu item reaches; the indexed items are given their index.
struct MenuItemEvents {
    std::string_view item;
    std::string_view name;
    IndexedClickHandler indexed = nullptr;
    ClickHandler plain = nullptr;
};

constexpr MenuItemEvents kMenuItems[] = {
    {"instructions", "OnInstructionsClicked", &MainWindowEvents::OnInstructionsClicked},
    {"createShortcut", "OnCreateShortcutClicked", nullptr,
     &MainWindowEvents::OnCreateShortcutClicked},
    {"show", "OnShowClicked", &MainWindowEvents::OnShowClicked},
    {"helpHtml", "OnHelpHtmlClicked", &MainWindowEvents::OnHelpHtmlClicked},
    {"helpText", "OnHelpTextClicked", &MainWindowEvents::OnHelpTextClicked},
    {"captureKeys", "OnCaptureToggle", &MainWindowEvents::OnCaptureToggle},
    {"quit", "OnQuitClicked", &MainWindowEvents::OnQuitClicked},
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
    Run(Origin::Program, "OnLoad", [](MainWindowEvents& f) { f.OnLoad(); });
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
    Run(Origin::Outside, "OnCloseRequest",
        [&](MainWindowEvents& f) { f.OnCloseRequest(cancel, static_cast<std::int16_t>(reason)); });
    if (cancel != 0) return false;
    if (unload) unload();
    Run(Origin::Program, "OnTerminate", [](MainWindowEvents& f) { f.OnTerminate(); });
    End();
    return true;
}

void EventDispatcher::MouseMove(std::string_view control, std::int16_t button, std::int16_t shift,
                                Twips x, Twips y) {
    const PaneEvents* pane = PaneOf(control);
    if (pane == nullptr || pane->mouseMove.handler == nullptr) return;
    Run(Origin::Outside, pane->mouseMove.name,
        [&](MainWindowEvents& f) { (f.*pane->mouseMove.handler)(button, shift, x, y); });
}

void EventDispatcher::MouseDown(std::string_view control, std::int16_t button, std::int16_t shift,
                                Twips x, Twips y) {
    const PaneEvents* pane = PaneOf(control);
    if (pane == nullptr || pane->mouseDown.handler == nullptr) return;
    Run(Origin::Outside, pane->mouseDown.name,
        [&](MainWindowEvents& f) { (f.*pane->mouseDown.handler)(button, shift, x, y); });
}

void EventDispatcher::Click(std::string_view control) {
    const PaneEvents* pane = PaneOf(control);
    if (pane == nullptr || pane->click.handler == nullptr) return;
    Run(Origin::Outside, pane->click.name,
        [&](MainWindowEvents& f) { (f.*pane->click.handler)(); });
}

void EventDispatcher::KeyPress(std::int16_t& keyAscii) {
    Run(Origin::Outside, "OnSearchEntryKeyPress",
        [&](MainWindowEvents& f) { f.OnSearchEntryKeyPress(keyAscii); });
}

void EventDispatcher::ScrollChange(Origin origin) {
    Run(origin, "OnScrollBarChange", [](MainWindowEvents& f) { f.OnScrollBarChange(); });
}

void EventDispatcher::Scroll() {
    Run(Origin::Outside, "OnScrollBarScroll", [](MainWindowEvents& f) { f.OnScrollBarScroll(); });
}

void EventDispatcher::Resize(Origin origin) {
    Run(origin, "OnResize", [](MainWindowEvents& f) { f.OnResize(); });
}

void EventDispatcher::Tick() {
    Run(Origin::Outside, "OnCaptureTimer", [](MainWindowEvents& f) { f.OnCaptureTimer(); });
}

void EventDispatcher::MenuItem(std::string_view item, std::optional<std::int16_t> index) {
    const auto* found = std::ranges::find(kMenuItems, item, &MenuItemEvents::item);
    if (found == std::end(kMenuItems)) return;
    Run(Origin::Outside, found->name, [&](MainWindowEvents& f) {
        if (found->indexed != nullptr) {
            (f.*found->indexed)(index.value_or(0));
        } else {
            (f.*found->plain)();
        }
    });
}

void EventDispatcher::CaptureRequested(platform::WordSource& source) {
    Run(Origin::Outside, "OnCaptureRequested",
        [&](MainWindowEvents& f) { f.OnCaptureRequested(source); });
}

void EventDispatcher::NonCapturePress() {
    Run(Origin::Outside, "OnNonCapturePress", [](MainWindowEvents& f) { f.OnNonCapturePress(); });
}

void EventDispatcher::TrayActivate() {
    Run(Origin::Outside, "OnTrayIconActivated",
        [](MainWindowEvents& f) { f.OnTrayIconActivated(); });
}

void EventDispatcher::TrayMenu() {
    Run(Origin::Outside, "OnTrayIconMenu", [](MainWindowEvents& f) { f.OnTrayIconMenu(); });
}

}  // namespace lusaflex::ui
