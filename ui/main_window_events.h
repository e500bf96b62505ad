#pragma once
// The main window's events, each named by what happened, and the handlers
// they reach. A back end turns native events into these through the
// EventDispatcher, on its one UI thread, once per event and in order.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/units.h"
#include "platform/word_source.h"

namespace lusaflex::ui {

// The picture boxes the pointer can be over.
enum class Box : std::uint8_t { TitleStrip, ResultPane, SearchButton, MenuButton, HideButton };

enum class MouseButton : std::uint8_t { Left, Right, Middle };

// The commands of the two popup menus.
enum class MenuCommand : std::uint8_t {
    Instructions,
    CreateShortcut,
    Show,
    HelpHtml,
    HelpText,
    CaptureToggle,
    Quit,
};

// Why the window is closed from outside: its close command, the end of the
// session, or a request to end the program (a task manager, a signal).
enum class CloseReason : std::uint8_t { User, Session, TaskManager };

// The key Enter, as a typed key.
inline constexpr char32_t kEnterKey = U'\r';

// The boxes and commands of MainWindowLayout's controls and menu items, by
// their names there: a back end looks each up once, as it builds the window.
inline std::optional<Box> BoxOfControl(std::string_view name) {
    if (name == "titleStrip") return Box::TitleStrip;
    if (name == "resultPane") return Box::ResultPane;
    if (name == "searchButton") return Box::SearchButton;
    if (name == "menuButton") return Box::MenuButton;
    if (name == "hideButton") return Box::HideButton;
    return std::nullopt;
}

inline std::optional<MenuCommand> CommandOfItem(std::string_view name) {
    if (name == "instructions") return MenuCommand::Instructions;
    if (name == "createShortcut") return MenuCommand::CreateShortcut;
    if (name == "show") return MenuCommand::Show;
    if (name == "helpHtml") return MenuCommand::HelpHtml;
    if (name == "helpText") return MenuCommand::HelpText;
    if (name == "captureKeys") return MenuCommand::CaptureToggle;
    if (name == "quit") return MenuCommand::Quit;
    return std::nullopt;
}

class MainWindowEvents {
  public:
    virtual ~MainWindowEvents() = default;

    virtual void OnLoad() = 0;
    virtual void OnResize() = 0;
    // A close from outside; it is never refused.
    virtual void OnCloseRequest(CloseReason reason) = 0;
    virtual void OnTerminate() = 0;

    // A key typed into the search entry, before the entry takes it: a
    // character, or kEnterKey. Returns whether the entry takes it.
    virtual bool OnSearchEntryKey(char32_t typed) = 0;
    // The pointer moved over box.
    virtual void OnPointerOver(Box box) = 0;
    // A mouse button pressed on the title strip.
    virtual void OnTitleStripPressed() = 0;
    // The left button pressed and released over the result pane; y: the
    // height of the press, in the pane's twips.
    virtual void OnResultPaneClicked(platform::Twips y) = 0;
    virtual void OnSearchClicked() = 0;
    virtual void OnMenuButtonClicked() = 0;
    virtual void OnHideClicked() = 0;
    virtual void OnScrollBarChange() = 0;
    virtual void OnScrollBarScroll() = 0;
    virtual void OnCaptureTimer() = 0;

    // The capture's trigger asks for a capture of source's word.
    virtual void OnCaptureRequested(platform::WordSource& source) = 0;
    // The word a capture's source waited for from the application has arrived.
    virtual void OnCaptureWordArrived() = 0;
    // The capture's trigger heard input that asks for no capture.
    virtual void OnNonCapturePress() = 0;
    virtual void OnTrayIconActivated() = 0;
    virtual void OnTrayIconMenu() = 0;

    // A command chosen from a menu, from inside Form::PopupMenu.
    virtual void OnMenuCommand(MenuCommand command) = 0;
};

}  // namespace lusaflex::ui
