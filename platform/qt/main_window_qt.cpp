#include "platform/qt/main_window_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>
#include <ranges>

#include "platform/qt/native_events.h"
#include "platform/qt/qt_units.h"

namespace lusaflex::platform::qt {
namespace {

Colour FromQColor(const QColor& colour) {
    return Rgb(static_cast<std::uint32_t>(colour.red()), static_cast<std::uint32_t>(colour.green()),
               static_cast<std::uint32_t>(colour.blue()));
}

}  // namespace

MainWindowQt::MainWindowQt(const FormLayout& layout, WindowHints& hints)
    : FramedWindowQt(layout, Qt::Tool | Qt::WindowStaysOnTopHint), layout_(layout), hints_(hints) {
    // Stacking order runs front to back; later siblings are drawn over earlier ones.
    for (const ControlLayout& control : layout_.controls | std::views::reverse)
        BuildControl(control);
    for (const MenuLayout& menu : layout_.menus) {
        auto& items = menus_[menu.id];
        for (const MenuItemLayout& item : menu.items)
            items.push_back({QString::fromStdString(item.caption), ui::CommandOfItem(item.name)});
    }
}

void MainWindowQt::BuildControl(const ControlLayout& control) {
    QWidget& parent = client();
    const QPalette& colours = parent.palette();
    switch (control.kind) {
        case ControlKind::PictureBox: {
            auto* box = new PictureBoxQt(control, FromQColor(colours.color(QPalette::Button)),
                                         FromQColor(colours.color(QPalette::ButtonText)), &parent);
            box->setFocusPolicy(Qt::NoFocus);
            box->installEventFilter(this);
            pictures_[control.name] = box;
            break;
        }
        case ControlKind::TextBox:
            texts_[control.name] = new TextBoxQt(control, &parent, [this] { return shown_; });
            break;
        case ControlKind::VScrollBar:
            scrollBars_[control.name] = new ScrollBarQt(control, &parent);
            break;
        case ControlKind::Timer: {
            // Timers tick from the form's creation on.
            auto* timer = new QTimer(this);
            timer->setInterval(control.intervalMs);
            timer->start();
            timers_[control.name] = timer;
            break;
        }
        case ControlKind::InputHook:
        case ControlKind::TrayIcon:
            break;  // services of the system, not drawn in the window
    }
}

void MainWindowQt::OnScreen(std::function<void()> change) {
    if (present_) {
        present_(std::move(change));
    } else {
        change();
    }
}

void MainWindowQt::Show() {
    shown_ = true;
    OnScreen([this] {
        // The window manager forgets the states whenever the window is withdrawn.
        hints_.KeepAbove(*this);
        if (state_ == kMinimized) {
            showMinimized();
        } else {
            showNormal();
            raise();
            activateWindow();
        }
    });
}

void MainWindowQt::Hide() {
    shown_ = false;
    OnScreen([this] { hide(); });
}

void MainWindowQt::SetWindowState(std::int16_t state) {
    if (state == state_) return;
    state_ = state;
    if (shown_) {
        OnScreen([this] {
            if (state_ == kMinimized) {
                showMinimized();
            } else {
                showNormal();
            }
        });
    }
    if (resizeHandler_) resizeHandler_(false);
}

void MainWindowQt::changeEvent(QEvent* event) {
    FramedWindowQt::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const std::int16_t now = isMinimized() ? kMinimized : kNormal;
    if (now == state_ || (now == kNormal && !isVisible())) return;
    state_ = now;
    if (resizeHandler_) resizeHandler_(true);
}

void MainWindowQt::closeEvent(QCloseEvent* event) {
    if (closeHandler_ && !closeHandler_()) {
        event->ignore();
        return;
    }
    event->accept();
}

Twips MainWindowQt::Left() const { return ToTwips(pos().x()); }

void MainWindowQt::SetLeft(Twips left) { move(ToPixels(left), pos().y()); }

Twips MainWindowQt::Top() const { return ToTwips(pos().y()); }

void MainWindowQt::SetTop(Twips top) { move(pos().x(), ToPixels(top)); }

Twips MainWindowQt::Width() const { return ToTwips(width()); }

Twips MainWindowQt::Height() const { return ToTwips(height()); }

void MainWindowQt::SetMousePointer(std::int16_t pointer) {
    if (pointer == kHourglass) {
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
}

void MainWindowQt::PopupMenu(Menu id) {
    const auto found = menus_.find(id);
    if (found == menus_.end()) return;
    QMenu menu;
    for (const TypedItem& item : found->second) {
        QAction* action = menu.addAction(item.caption);
        if (item.command) MarkCommand(*action, *item.command);
    }
    const auto command = CommandChosen(menu.exec(QCursor::pos()));
    if (command && menuHandler_) menuHandler_(*command);
}

WindowHandle MainWindowQt::NativeHandle() const { return static_cast<WindowHandle>(winId()); }

void MainWindowQt::MakeTopmost() {
    OnScreen([this] {
        if (isVisible()) {
            hints_.KeepAbove(*this);
            raise();
            activateWindow();
        }
    });
}

void MainWindowQt::BeginMove() {
    // Qt announces its system move as a left-button move, and the window
    // manager then waits for that button's release: any other button asks
    // for the move itself, naming the button.
    QWindow* window = windowHandle();
    if (lastPressButton_ == Qt::LeftButton) {
        if (window != nullptr && window->startSystemMove()) return;
    } else if (hints_.MoveWithPointer(*this, lastPress_, lastPressButton_)) {
        return;
    }
    // No window manager to ask: follow the pointer ourselves until the release.
    movingByHand_ = true;
    grabOffset_ = lastPress_ - pos();
    qApp->installEventFilter(this);
}

bool MainWindowQt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        lastPress_ = press->globalPosition().toPoint();
        lastPressButton_ = press->button();
    }
    if (!movingByHand_) return FramedWindowQt::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - grabOffset_);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == lastPressButton_) {
        movingByHand_ = false;
        qApp->removeEventFilter(this);
    }
    return false;
}

}  // namespace lusaflex::platform::qt
