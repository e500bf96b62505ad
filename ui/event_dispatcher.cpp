/*
 * Turns each native event into the matching MainWindowEvents call, passing every one through Run,
 * which asks Runs whether the event may go now and catches whatever the handler throws. Load sets
 * loading_ around OnLoad so that outside events are dropped meanwhile, and End sets ended_ for
 * good. Pressed and Clicked share paneLeftPressY_: a left press on the result pane stores its
 * height, and the next click takes it.
 */
#include "ui/event_dispatcher.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "platform/failure.h"

namespace lusaflex::ui {
namespace {

using platform::Twips;

}  // namespace

EventDispatcher::EventDispatcher(std::function<void()> leave) : leave_(std::move(leave)) {}

bool EventDispatcher::Runs(Origin origin) const {
    // During Load, ScrollChange(Origin::Program) runs while Tick is dropped; after End, both are
    // dropped.
    return !ended_ && handlers_ != nullptr && !(loading_ && origin == Origin::Outside);
}

template <typename Call>
void EventDispatcher::Run(Origin origin, std::string_view name, Call&& call) noexcept {
    if (!Runs(origin)) return;
    // The name's length goes with it to %.*s, since a string_view need not end in a NUL.
    const int length = static_cast<int>(name.size());
    try {
        call(*handlers_);
    } catch (const platform::PlatformError&) {
        // The expected failure: the rest of the handler is abandoned, silently.
    } catch (const std::exception& e) {
        // PlatformError is caught first, so it stays silent even if it derives from
        // std::exception.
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
    // ended_ is set before leave_ runs, so leave_ is called at most once; an empty leave_ is
    // skipped.
    if (leave_) leave_();
}

bool EventDispatcher::Close(CloseReason reason, const std::function<void()>& unload) {
    if (ended_) return true;
    // OnCloseRequest is an outside event and is dropped during Load, but unload, OnTerminate and
    // the end still follow, because OnTerminate is the program's own.
    Run(Origin::Outside, "OnCloseRequest", [&](MainWindowEvents& f) { f.OnCloseRequest(reason); });
    if (unload) unload();
    Run(Origin::Program, "OnTerminate", [](MainWindowEvents& f) { f.OnTerminate(); });
    End();
    return true;
}

void EventDispatcher::PointerMoved(Box box) {
    Run(Origin::Outside, "OnPointerOver", [&](MainWindowEvents& f) { f.OnPointerOver(box); });
}

void EventDispatcher::Pressed(Box box, MouseButton button, Twips y) {
    switch (box) {
        case Box::TitleStrip:
            Run(Origin::Outside, "OnTitleStripPressed",
                [](MainWindowEvents& f) { f.OnTitleStripPressed(); });
            return;
        case Box::ResultPane:
            // A left click acts where its press was.
            if (button == MouseButton::Left && Runs(Origin::Outside)) paneLeftPressY_ = y;
            return;
        case Box::SearchButton:
        case Box::MenuButton:
        case Box::HideButton:
            return;
    }
}

void EventDispatcher::Clicked(Box box) {
    switch (box) {
        case Box::TitleStrip:
            return;
        case Box::ResultPane:
            // Checked before the exchange, so a dropped click leaves the stored press in place.
            if (!Runs(Origin::Outside)) return;
            Run(Origin::Outside, "OnResultPaneClicked",
                [y = std::exchange(paneLeftPressY_, kNoPress)](MainWindowEvents& f) {
                    f.OnResultPaneClicked(y);
                });
            return;
        case Box::SearchButton:
            return Run(Origin::Outside, "OnSearchClicked",
                       [](MainWindowEvents& f) { f.OnSearchClicked(); });
        case Box::MenuButton:
            return Run(Origin::Outside, "OnMenuButtonClicked",
                       [](MainWindowEvents& f) { f.OnMenuButtonClicked(); });
        case Box::HideButton:
            return Run(Origin::Outside, "OnHideClicked",
                       [](MainWindowEvents& f) { f.OnHideClicked(); });
    }
}

bool EventDispatcher::KeyTyped(char32_t typed) {
    // The entry takes the key unless the handler runs and says otherwise, so a dropped or throwing
    // handler still lets the key in.
    bool takes = true;
    Run(Origin::Outside, "OnSearchEntryKey",
        [&](MainWindowEvents& f) { takes = f.OnSearchEntryKey(typed); });
    return takes;
}

void EventDispatcher::MenuCommandChosen(MenuCommand command) {
    Run(Origin::Outside, "OnMenuCommand", [&](MainWindowEvents& f) { f.OnMenuCommand(command); });
}

void EventDispatcher::ScrollChange(Origin origin) {
    // The caller names the origin, so a value the program writes during Load still runs the
    // handler.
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

void EventDispatcher::CaptureRequested(platform::WordSource& source) {
    Run(Origin::Outside, "OnCaptureRequested",
        [&](MainWindowEvents& f) { f.OnCaptureRequested(source); });
}

void EventDispatcher::NonCapturePress() {
    Run(Origin::Outside, "OnNonCapturePress", [](MainWindowEvents& f) { f.OnNonCapturePress(); });
}

void EventDispatcher::CaptureWordArrived() {
    Run(Origin::Outside, "OnCaptureWordArrived",
        [](MainWindowEvents& f) { f.OnCaptureWordArrived(); });
}

void EventDispatcher::TrayActivate() {
    Run(Origin::Outside, "OnTrayIconActivated",
        [](MainWindowEvents& f) { f.OnTrayIconActivated(); });
}

void EventDispatcher::TrayMenu() {
    Run(Origin::Outside, "OnTrayIconMenu", [](MainWindowEvents& f) { f.OnTrayIconMenu(); });
}

}  // namespace lusaflex::ui
