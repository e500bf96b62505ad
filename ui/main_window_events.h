#pragma once
// The main window's event handlers. A back end turns native events into these
// calls, on its one UI thread, once per event and in order.
#include <cstdint>

#include "platform/units.h"
#include "platform/word_source.h"

namespace lusaflex::ui {

class MainWindowEvents {
  public:
    virtual ~MainWindowEvents() = default;

    virtual void OnLoad() = 0;
    virtual void OnResize() = 0;
    // cancel: non-zero keeps the window; reason: why it is being unloaded.
    virtual void OnCloseRequest(std::int16_t& cancel, std::int16_t reason) = 0;
    virtual void OnTerminate() = 0;

    // keyAscii is in/out: set to 0 to swallow the key.
    virtual void OnSearchEntryKeyPress(std::int16_t& keyAscii) = 0;
    virtual void OnTitleStripMouseDown(std::int16_t button, std::int16_t shift, platform::Twips x,
                                       platform::Twips y) = 0;
    virtual void OnTitleStripMouseMove(std::int16_t button, std::int16_t shift, platform::Twips x,
                                       platform::Twips y) = 0;
    virtual void OnResultPaneMouseMove(std::int16_t button, std::int16_t shift, platform::Twips x,
                                       platform::Twips y) = 0;
    // A press on the result pane, then (left button, released over the pane)
    // its click: the click acts where the press was.
    virtual void OnResultPaneMouseDown(std::int16_t button, std::int16_t shift, platform::Twips x,
                                       platform::Twips y) = 0;
    virtual void OnResultPaneClicked() = 0;
    virtual void OnSearchButtonMouseMove(std::int16_t button, std::int16_t shift, platform::Twips x,
                                         platform::Twips y) = 0;
    virtual void OnMenuButtonMouseMove(std::int16_t button, std::int16_t shift, platform::Twips x,
                                       platform::Twips y) = 0;
    virtual void OnHideButtonMouseMove(std::int16_t button, std::int16_t shift, platform::Twips x,
                                       platform::Twips y) = 0;
    virtual void OnSearchClicked() = 0;
    virtual void OnMenuButtonClicked() = 0;
    virtual void OnHideClicked() = 0;
    virtual void OnScrollBarChange() = 0;
    virtual void OnScrollBarScroll() = 0;
    virtual void OnCaptureTimer() = 0;

    // The capture's trigger asks for a capture of source's word.
    virtual void OnCaptureRequested(platform::WordSource& source) = 0;
    // The capture's trigger heard input that asks for no capture.
    virtual void OnNonCapturePress() = 0;
    virtual void OnTrayIconActivated() = 0;
    virtual void OnTrayIconMenu() = 0;

    // Menu items; indexed items receive their index and ignore it.
    virtual void OnInstructionsClicked(std::int16_t index) = 0;
    virtual void OnCreateShortcutClicked() = 0;
    virtual void OnShowClicked(std::int16_t index) = 0;
    virtual void OnHelpHtmlClicked(std::int16_t index) = 0;
    virtual void OnHelpTextClicked(std::int16_t index) = 0;
    virtual void OnCaptureToggle(std::int16_t index) = 0;
    virtual void OnQuitClicked(std::int16_t index) = 0;
};

}  // namespace lusaflex::ui
