#include "platform/qt/main_window_wiring.h"

namespace lusaflex::platform::qt {

using ui::Origin;

MainWindowWiring::MainWindowWiring(MainWindowQt& window, TrayIconQt& tray,
                                   ui::EventDispatcher& dispatcher)
    : dispatcher_(dispatcher) {
    for (const auto& [control, box] : window.Pictures()) {
        PictureBoxQt::Events events;
        events.mouseDown = [this, name = control](std::int16_t button, std::int16_t shift, Twips x,
                                                  Twips y) {
            dispatcher_.MouseDown(name, button, shift, x, y);
        };
        events.mouseMove = [this, name = control](std::int16_t button, std::int16_t shift, Twips x,
                                                  Twips y) {
            dispatcher_.MouseMove(name, button, shift, x, y);
        };
        events.click = [this, name = control] { dispatcher_.Click(name); };
        box->SetEvents(std::move(events));
    }
    window.Text("searchEntry").SetKeyPress([this](std::int16_t& keyAscii) {
        dispatcher_.KeyPress(keyAscii);
    });
    window.VScroll("scrollBar")
        .SetEvents({
            .change =
                [this](bool byProgram) {
                    dispatcher_.ScrollChange(byProgram ? Origin::Program : Origin::Outside);
                },
            .scroll = [this] { dispatcher_.Scroll(); },
        });
    QObject::connect(&window.Timer("captureTimer"), &QTimer::timeout, &window,
                     [this] { dispatcher_.Tick(); });
    window.SetResizeHandler([this](bool fromWindowSystem) {
        dispatcher_.Resize(fromWindowSystem ? Origin::Outside : Origin::Program);
    });
    window.SetMenuHandler(
        [this](const MenuItemLayout& item) { dispatcher_.MenuItem(item.name, item.index); });
    window.SetCloseHandler([this] { return dispatcher_.Close(ui::CloseReason::User); });
    tray.SetEvents({
        .activate = [this] { dispatcher_.TrayActivate(); },
        .menu = [this] { dispatcher_.TrayMenu(); },
    });
}

}  // namespace lusaflex::platform::qt
