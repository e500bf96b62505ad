#include "platform/qt/tray_icon_qt.h"

#include <QPainter>
#include <QPixmap>

namespace lusaflex::platform::qt {

TrayIconQt::TrayIconQt(QIcon fallback) : fallback_(std::move(fallback)) {
    icon_.setIcon(fallback_);
    // Queued: the handlers may remove the icon, whose window must not be
    // destroyed inside its own mouse handling.
    QObject::connect(
        &icon_, &QSystemTrayIcon::activated, &icon_,
        [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger && events_.activate) {
                events_.activate();
            } else if (reason == QSystemTrayIcon::Context && events_.menu) {
                events_.menu();
            }
        },
        Qt::QueuedConnection);
}

void TrayIconQt::SetIconFile(const std::string& path) {
    // The program names its files with the Windows separator.
    QString file = QString::fromStdString(path);
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QIcon icon(file);
    icon_.setIcon(icon.availableSizes().isEmpty() ? fallback_ : icon);
}

void TrayIconQt::SetIconTip(std::string_view tip) {
    icon_.setToolTip(QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size())));
}

bool TrayIconQt::HostPresent() { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool TrayIconQt::StandIn(Event event) {
    if (HostPresent()) return false;  // the icon is there: the running program is not touched
    const std::function<void()> raise = event == Event::Menu ? events_.menu : events_.activate;
    if (!raise) return false;
    // Queued, as the icon's own events are: never inside the caller's handling.
    QMetaObject::invokeMethod(
        &icon_, [raise] { raise(); }, Qt::QueuedConnection);
    return true;
}

void TrayIconQt::ShowTrayIcon() { icon_.show(); }

void TrayIconQt::RemoveTrayIcon() { icon_.hide(); }

QIcon DrawnIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 0));
    painter.drawEllipse(2, 2, 28, 28);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawRect(9, 8, 5, 16);
    painter.drawRect(9, 19, 14, 5);
    return QIcon(pixmap);
}

}  // namespace lusaflex::platform::qt
