#pragma once
// The main window built from its form description: frame, controls in their
// stacking order, timer and popup menus, and the Form operations on it.
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/layout.h"
#include "platform/qt/framed_window_qt.h"
#include "platform/qt/picture_box_qt.h"
#include "platform/qt/scroll_bar_qt.h"
#include "platform/qt/text_box_qt.h"
#include "platform/qt/window_hints.h"
#include "ui/main_window_events.h"

namespace lusaflex::platform::qt {

class MainWindowQt final : public FramedWindowQt, public Form {
  public:
    using Present = std::function<void(std::function<void()>)>;

    // hints: what the session's window system does for the window beyond Qt.
    MainWindowQt(const FormLayout& layout, WindowHints& hints);

    // Controls by designer name; throw std::out_of_range when there is none.
    PictureBoxQt& Picture(const std::string& name) const { return *pictures_.at(name); }
    TextBoxQt& Text(const std::string& name) const { return *texts_.at(name); }
    ScrollBarQt& VScroll(const std::string& name) const { return *scrollBars_.at(name); }
    QTimer& Timer(const std::string& name) const { return *timers_.at(name); }
    const std::map<std::string, PictureBoxQt*>& Pictures() const { return pictures_; }

    // The command of a chosen menu item, after its menu has closed.
    void SetMenuHandler(std::function<void(ui::MenuCommand)> handler) {
        menuHandler_ = std::move(handler);
    }
    // OnResize: fromWindowSystem is true when the user or the window
    // manager changed the state, false when the program did.
    void SetResizeHandler(std::function<void(bool fromWindowSystem)> handler) {
        resizeHandler_ = std::move(handler);
    }
    // A close from outside; the handler decides whether the window goes.
    void SetCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }
    // Runs what changes the screen (show, raise, activate) now or later; the
    // capture holds it back until its synthetic input has been played.
    void SetPresenter(Present present) { present_ = std::move(present); }

    // Makes the window topmost and brings it forward, keeping place and size.
    void MakeTopmost();
    // The window manager's move with the pointer, or a move by hand without one.
    void BeginMove();

    void Show() override;
    void Hide() override;
    bool Visible() const { return shown_; }
    std::int16_t WindowState() const override { return state_; }
    void SetWindowState(std::int16_t state) override;
    Twips Left() const;
    void SetLeft(Twips left) override;
    Twips Top() const override;
    void SetTop(Twips top) override;
    Twips Width() const override;
    Twips Height() const override;
    Twips ScaleHeight() const override { return layout_.clientHeight; }
    void SetMousePointer(std::int16_t pointer) override;
    void PopupMenu(Menu menu) override;
    WindowHandle NativeHandle() const override;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControl(const ControlLayout& control);
    void OnScreen(std::function<void()> change);

    FormLayout layout_;
    WindowHints& hints_;
    std::map<std::string, PictureBoxQt*> pictures_;
    std::map<std::string, TextBoxQt*> texts_;
    std::map<std::string, ScrollBarQt*> scrollBars_;
    std::map<std::string, QTimer*> timers_;
    // Each menu's items with their commands, typed as the window is built.
    struct TypedItem {
        QString caption;
        std::optional<ui::MenuCommand> command;
    };
    std::map<Menu, std::vector<TypedItem>> menus_;
    std::function<void(ui::MenuCommand)> menuHandler_;
    std::function<void(bool)> resizeHandler_;
    std::function<bool()> closeHandler_;
    Present present_;
    bool shown_ = false;
    std::int16_t state_ = kNormal;
    // A move by hand: where the pointer holds the window. The press that starts
    // it is taken from the event, not from the pointer, which may be further on;
    // so is its button, whose release alone ends the move.
    bool movingByHand_ = false;
    QPoint lastPress_;
    Qt::MouseButton lastPressButton_ = Qt::LeftButton;
    QPoint grabOffset_;
};

}  // namespace lusaflex::platform::qt
