#pragma once
// The main window's event handlers. A back end turns native events into these
// calls, on its one UI thread, once per event and in order.
#include <cstdint>

#include "platform/input_hook.h"
#include "platform/units.h"

namespace lusaflex::platform {

class Form1Events {
public:
    virtual ~Form1Events() = default;

    virtual void Form_Load() = 0;
    virtual void Form_Resize() = 0;
    // cancel: non-zero keeps the window; reason: why it is being unloaded.
    virtual void Form_QueryUnload(std::int16_t& cancel, std::int16_t reason) = 0;
    virtual void Form_Terminate() = 0;

    // keyAscii is in/out: set to 0 to swallow the key.
    virtual void Text1_KeyPress(std::int16_t& keyAscii) = 0;
    virtual void Picture1_MouseDown(std::int16_t button, std::int16_t shift, Twips x, Twips y) = 0;
    virtual void Picture1_MouseMove(std::int16_t button, std::int16_t shift, Twips x, Twips y) = 0;
    virtual void Picture2_MouseMove(std::int16_t button, std::int16_t shift, Twips x, Twips y) = 0;
    // A press on the result pane, then (left button, released over the pane)
    // its click: the click acts where the press was.
    virtual void Picture2_MouseDown(std::int16_t button, std::int16_t shift, Twips x, Twips y) = 0;
    virtual void Picture2_Click() = 0;
    virtual void Picture3_MouseMove(std::int16_t button, std::int16_t shift, Twips x, Twips y) = 0;
    virtual void Picture4_MouseMove(std::int16_t button, std::int16_t shift, Twips x, Twips y) = 0;
    virtual void Picture5_MouseMove(std::int16_t button, std::int16_t shift, Twips x, Twips y) = 0;
    virtual void Picture3_Click() = 0;
    virtual void Picture4_Click() = 0;
    virtual void Picture5_Click() = 0;
    virtual void VScroll1_Change() = 0;
    virtual void VScroll1_Scroll() = 0;
    virtual void Timer1_Timer() = 0;

    virtual void hook20001_InputMessage(const InputPress& press) = 0;
    virtual void Icone1_TrayActivate() = 0;
    virtual void Icone1_TrayMenu() = 0;

    // Menu items; indexed items receive their index and ignore it.
    virtual void informa_Click(std::int16_t index) = 0;
    virtual void shortcurt_Click() = 0;
    virtual void show_Click(std::int16_t index) = 0;
    virtual void insthtm_Click(std::int16_t index) = 0;
    virtual void instxt_Click(std::int16_t index) = 0;
    virtual void atal_Click(std::int16_t index) = 0;
    virtual void encerra_Click(std::int16_t index) = 0;
};

}  // namespace lusaflex::platform
