/*
 * Connects the main window's and the tray icon's native events to the dispatcher, all at once in
 * the constructor. These are the picture boxes that map to a box, the search entry's keys, the
 * scroll bar, the capture timer, resize, menu choice, close and the tray. Every callback captures
 * this and calls through dispatcher_, so this object must live as long as the window and tray can
 * fire them.
 */
#include "platform/qt/main_window_wiring.h"

#include <optional>

namespace lusaflex::platform::qt {

using ui::Origin;

MainWindowWiring::MainWindowWiring(MainWindowQt& window, TrayIconQt& tray,
                                   ui::EventDispatcher& dispatcher)
    : dispatcher_(dispatcher) {
    // The boxes are typed once, here; their events carry the type.
    for (const auto& [control, picture] : window.Pictures()) {
        const std::optional<ui::Box> named = ui::BoxOfControl(control);
        // A picture whose designer name BoxOfControl does not map gets no events at all.
        if (!named) continue;
        const ui::Box box = *named;
        picture->SetEvents({
            .pointerMoved = [this, box] { dispatcher_.PointerMoved(box); },
            .pressed = [this, box](ui::MouseButton button,
                                   Twips y) { dispatcher_.Pressed(box, button, y); },
            .clicked = [this, box] { dispatcher_.Clicked(box); },
        });
    }
    // Text and VScroll throw std::out_of_range when the form has no control of that name, so
    // construction stops there.
    window.Text("searchEntry").SetKeyTyped([this](char32_t typed) {
        return dispatcher_.KeyTyped(typed);
    });
    window.VScroll("scrollBar")
        .SetEvents({
            .change =
                [this](bool byProgram) {
                    // The scroll bar's flag is true for a program's write, so true maps to Program
                    // and false to Outside.
                    dispatcher_.ScrollChange(byProgram ? Origin::Program : Origin::Outside);
                },
            .scroll = [this] { dispatcher_.Scroll(); },
        });
    QObject::connect(&window.Timer("captureTimer"), &QTimer::timeout, &window,
                     [this] { dispatcher_.Tick(); });
    window.SetResizeHandler([this](bool fromWindowSystem) {
        // Resize's flag runs the other way: true means the window system did it, so it maps to
        // Outside.
        dispatcher_.Resize(fromWindowSystem ? Origin::Outside : Origin::Program);
    });
    window.SetMenuHandler(
        [this](ui::MenuCommand command) { dispatcher_.MenuCommandChosen(command); });
    // A close from outside counts as the user's; the dispatcher's answer is returned to decide
    // whether the window closes.
    window.SetCloseHandler([this] { return dispatcher_.Close(ui::CloseReason::User); });
    tray.SetEvents({
        .activate = [this] { dispatcher_.TrayActivate(); },
        .menu = [this] { dispatcher_.TrayMenu(); },
    });
}

}  // namespace lusaflex::platform::qt
