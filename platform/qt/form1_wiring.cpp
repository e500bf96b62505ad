#include "platform/qt/form1_wiring.h"

#include <string>

#include "platform/menu_dispatch.h"

namespace lusaflex::platform::qt {
namespace {

using MouseHandler = void (Form1Events::*)(std::int16_t, std::int16_t, Twips, Twips);

struct PictureEvents {
    const char* name;
    MouseHandler mouseMove;
    MouseHandler mouseDown;  // nullptr: no handler
    void (Form1Events::*click)();
};

constexpr PictureEvents kPictures[] = {
    {"Picture1", &Form1Events::Picture1_MouseMove, &Form1Events::Picture1_MouseDown, nullptr},
    {"Picture2", &Form1Events::Picture2_MouseMove, &Form1Events::Picture2_MouseDown,
     &Form1Events::Picture2_Click},
    {"Picture3", &Form1Events::Picture3_MouseMove, nullptr, &Form1Events::Picture3_Click},
    {"Picture4", &Form1Events::Picture4_MouseMove, nullptr, &Form1Events::Picture4_Click},
    {"Picture5", &Form1Events::Picture5_MouseMove, nullptr, &Form1Events::Picture5_Click},
};

}  // namespace

Form1Wiring::Form1Wiring(MainWindowQt& window, TrayIconQt& tray, EventGate& gate,
                         std::function<void()> endProgram)
    : window_(window), gate_(gate), endProgram_(std::move(endProgram)) {
    WirePictures();

    window_.Text("Text1").SetKeyPress([this](std::int16_t& keyAscii) {
        gate_.Native("Text1_KeyPress", [&](Form1Events& f) { f.Text1_KeyPress(keyAscii); });
    });
    window_.VScroll("VScroll1").SetEvents({
        .change =
            [this](bool byProgram) {
                const auto handler = [](Form1Events& f) { f.VScroll1_Change(); };
                byProgram ? gate_.Direct("VScroll1_Change", handler)
                          : gate_.Native("VScroll1_Change", handler);
            },
        .scroll = [this] { gate_.Native("VScroll1_Scroll", [](Form1Events& f) { f.VScroll1_Scroll(); }); },
    });
    QObject::connect(&window_.Timer("Timer1"), &QTimer::timeout, &window_, [this] {
        gate_.Native("Timer1_Timer", [](Form1Events& f) { f.Timer1_Timer(); });
    });
    window_.SetResizeHandler([this](bool fromWindowSystem) {
        const auto handler = [](Form1Events& f) { f.Form_Resize(); };
        fromWindowSystem ? gate_.Native("Form_Resize", handler) : gate_.Direct("Form_Resize", handler);
    });
    window_.SetMenuHandler([this](const MenuItemLayout& item) { OnMenuItem(item); });
    window_.SetCloseHandler([this] { return CloseFromOutside(kClosedByUser); });
    tray.SetEvents({
        .activate = [this] { gate_.Native("Icone1_TrayActivate", [](Form1Events& f) { f.Icone1_TrayActivate(); }); },
        .menu = [this] { gate_.Native("Icone1_TrayMenu", [](Form1Events& f) { f.Icone1_TrayMenu(); }); },
    });
}

void Form1Wiring::WirePictures() {
    for (const PictureEvents& events : kPictures) {
        PictureBoxQt::Events wired;
        wired.mouseMove = [this, events](std::int16_t button, std::int16_t shift, Twips x, Twips y) {
            gate_.Native(events.name, [&](Form1Events& f) { (f.*events.mouseMove)(button, shift, x, y); });
        };
        if (events.mouseDown != nullptr) {
            wired.mouseDown = [this, events](std::int16_t button, std::int16_t shift, Twips x, Twips y) {
                gate_.Native(events.name, [&](Form1Events& f) { (f.*events.mouseDown)(button, shift, x, y); });
            };
        }
        if (events.click != nullptr) {
            wired.click = [this, events] {
                gate_.Native(events.name, [&](Form1Events& f) { (f.*events.click)(); });
            };
        }
        window_.Picture(events.name).SetEvents(std::move(wired));
    }
}

void Form1Wiring::OnMenuItem(const MenuItemLayout& item) {
    gate_.Native(item.name.c_str(),
                 [&](Form1Events& f) { platform::ClickMenuItem(f, item.name, item.index); });
}

void Form1Wiring::InputMessage(std::int32_t message, std::int32_t keyState) {
    gate_.Native("hook20001_InputMessage", [&](Form1Events& f) {
        f.hook20001_InputMessage(0, message, keyState, 0);
    });
}

bool Form1Wiring::CloseFromOutside(std::int16_t reason) {
    if (gate_.Ended()) return true;
    std::int16_t cancel = 0;
    gate_.Native("Form_QueryUnload", [&](Form1Events& f) { f.Form_QueryUnload(cancel, reason); });
    if (cancel != 0) return false;
    gate_.Direct("Form_Terminate", [](Form1Events& f) { f.Form_Terminate(); });
    if (endProgram_) endProgram_();
    return true;
}

}  // namespace lusaflex::platform::qt
