/*
 * Shows the start-up notice as a small stay-on-top tool window centred on the primary screen. Text
 * printed into it is kept as positioned lines that a paint filter on the client area redraws. Show
 * creates the inner Window the first time it runs, so Print before Show does nothing. Unload
 * destroys the window, and a later Show builds a fresh, empty one. Show waits briefly for the
 * window to be exposed, since start-up handles no events while the notice is up.
 */
#include "platform/qt/notice_window_qt.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <vector>

#include "platform/qt/framed_window_qt.h"
#include "platform/qt/qt_units.h"

namespace lusaflex::platform::qt {
namespace {
// Start-up waits with no event handling while the notice is up, so the notice
// must be on the screen before Show returns; a server that never maps it must
// not hold the start-up for long.
constexpr int kMapWaitMs = 250;
}  // namespace

// The notice's client area keeps the lines printed into it.
class NoticeWindowQt::Window final : public FramedWindowQt {
  public:
    explicit Window(const FormLayout& layout)
        : FramedWindowQt(layout, Qt::Tool | Qt::WindowStaysOnTopHint) {
        // Routes the client widget's paint events through eventFilter below, which replaces the
        // client's own painting.
        client().installEventFilter(this);
    }

    void Print(std::string_view text) {
        // The cursor splits text into runs placed in twips, one line height apart from the client
        // font; each run is stored in pixels for painting.
        cursor_.Print(text, ToTwips(QFontMetrics(client().font()).height()),
                      [&](Twips x, Twips y, std::string_view run) {
                          lines_.push_back(
                              {QPoint(ToPixels(x), ToPixels(y)),
                               QString::fromUtf8(run.data(), static_cast<qsizetype>(run.size()))});
                      });
        // repaint paints immediately rather than queueing an update, since start-up may not return
        // to the event loop while the notice is up.
        client().repaint();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &client() && event->type() == QEvent::Paint) {
            QPainter painter(&client());
            painter.fillRect(client().rect(), client().palette().color(QPalette::Window));
            painter.setFont(client().font());
            painter.setPen(client().palette().color(QPalette::WindowText));
            const int ascent = QFontMetrics(client().font()).ascent();
            // Stored positions are line tops, so the ascent is added to reach the baseline
            // drawText expects.
            for (const auto& [at, text] : lines_) painter.drawText(at + QPoint(0, ascent), text);
            // Returning true keeps the client from painting over the lines.
            return true;
        }
        return FramedWindowQt::eventFilter(watched, event);
    }

  private:
    PrintCursor cursor_;
    std::vector<std::pair<QPoint, QString>> lines_;
};

NoticeWindowQt::NoticeWindowQt(const FormLayout& layout, WindowHints& hints)
    : layout_(layout), hints_(hints) {}

NoticeWindowQt::~NoticeWindowQt() = default;

void NoticeWindowQt::Show() {
    if (!window_) window_ = std::make_unique<Window>(layout_);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place = window_->frameGeometry();
        // Centres the whole frame on the screen's full geometry; with no primary screen the window
        // stays where Qt places it.
        place.moveCenter(screen->geometry().center());
        window_->move(place.topLeft());
    }
    // Beyond Qt's stay-on-top flag, the session's hints keep the notice above other windows.
    hints_.KeepAbove(*window_);
    window_->show();
    QElapsedTimer waited;
    waited.start();
    // Handles only non-input events, for up to 10 ms a round, until the window is exposed or 250
    // ms have passed; on timeout Show returns anyway.
    while (!window_->windowHandle()->isExposed() && waited.elapsed() < kMapWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
}

void NoticeWindowQt::Print(std::string_view text) {
    // With no window, before Show or after Unload, the text is dropped.
    if (window_) window_->Print(text);
}

void NoticeWindowQt::Unload() { window_.reset(); }

}  // namespace lusaflex::platform::qt
