// A pointer for GNOME's compositor running headless, which has no input
// devices and no virtual-pointer protocol: mutter's own remote-desktop
// interface on the session bus moves the pointer and clicks, as a user's
// mouse would.
//
//   lusaflex_mutter_pointer X Y [CLICKS]
//     X Y: the point of the screen; CLICKS: 1, or 2 for a double click.
#include <linux/input-event-codes.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QThread>
#include <cstdio>

namespace {

const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString kSessionInterface = QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session");

bool Call(const QString& path, const QString& method, const QList<QVariant>& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, path, kSessionInterface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(method), qPrintable(reply.errorMessage()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s X Y [CLICKS]\n", argv[0]);
        return 2;
    }
    const double x = QString(argv[1]).toDouble(), y = QString(argv[2]).toDouble();
    const int clicks = argc > 3 ? QString(argv[3]).toInt() : 1;

    const QDBusReply<QDBusObjectPath> created = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(kService, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                                       kService, QStringLiteral("CreateSession")));
    if (!created.isValid()) {
        std::fprintf(stderr, "no remote-desktop session: %s\n",
                     qPrintable(created.error().message()));
        return 1;
    }
    const QString session = created.value().path();
    if (!Call(session, "Start")) return 1;
    // A key first: mutter gives a seat the keyboard (and the keyboard focus,
    // which it asks of a client that sets the selection) only once one is used.
    Call(session, "NotifyKeyboardKeysym", {0xffe1u, true});  // Shift_L
    Call(session, "NotifyKeyboardKeysym", {0xffe1u, false});
    QThread::msleep(300);  // the applications hear of the new devices
    // Into the top left corner, where the pointer stops, then to the point.
    if (!Call(session, "NotifyPointerMotionRelative", {-10000.0, -10000.0}) ||
        !Call(session, "NotifyPointerMotionRelative", {x, y})) {
        return 1;
    }
    QThread::msleep(100);
    for (int i = 0; i < clicks; ++i) {
        Call(session, "NotifyPointerButton", {BTN_LEFT, true});
        QThread::msleep(30);
        Call(session, "NotifyPointerButton", {BTN_LEFT, false});
        QThread::msleep(60);
    }
    QThread::msleep(300);
    Call(session, "Stop");
    return 0;
}
