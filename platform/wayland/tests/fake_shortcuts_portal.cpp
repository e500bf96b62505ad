// A GlobalShortcuts portal of the tests' own, for a private session bus where
// no desktop portal runs: the requests, sessions and signals of
// org.freedesktop.portal.GlobalShortcuts as the portal documents them, the
// host registry beside it, and a test interface that presses a bound
// shortcut as a user's keys would.
//
//   fake_shortcuts_portal [--refuse] [--without-registry]
//     --refuse            the user cancels the binding dialog (Response 1)
//     --without-registry  a portal older than the host registry
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <QMap>
#include <QTimer>
#include <cstdio>

#include "platform/wayland/portal_shortcut_list.h"

namespace {

using lusaflex::platform::wayland::PortalShortcutEntry;
using lusaflex::platform::wayland::PortalShortcutList;

// Every object path the fake serves, request and session handles included, lies under this root.
const QString kRoot = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRegistry = QStringLiteral("org.freedesktop.host.portal.Registry");
const QString kTest = QStringLiteral("org.lusaflex.test.ShortcutsPortal");

// A portal session, keyed in sessions_ by its object path; only its owner may bind in it, and
// Press signals only that owner.
struct Session {
    QString owner;  // the unique bus name that created it
    PortalShortcutList bound;
};

class FakePortal : public QDBusVirtualObject {
  public:
    FakePortal(QDBusConnection bus, bool refuse, bool registry)
        : bus_(std::move(bus)), refuse_(refuse), registry_(registry) {}

    QString introspect(const QString&) const override { return {}; }

    // Every branch returns true after sending a reply or an error, so no call is left for Qt to
    // answer.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        const QString interface = message.interface();
        const QString member = message.member();
        if (interface == QLatin1String("org.freedesktop.DBus.Properties") && member == "Get") {
            return Property(message);
        }
        // Without the registry, Register falls through to UnknownMethod, as on a portal that lacks
        // it.
        if (interface == kRegistry && registry_ && member == "Register") return Register(message);
        if (interface == kShortcuts && member == "CreateSession") return CreateSession(message);
        if (interface == kShortcuts && member == "BindShortcuts") return BindShortcuts(message);
        // Closing removes the session, so later presses no longer reach it; an unknown path is
        // still answered with success.
        if (interface == QLatin1String("org.freedesktop.portal.Session") && member == "Close") {
            sessions_.remove(message.path());
            return Reply(message, {});
        }
        if (interface == kTest && member == "Press") return Press(message);
        if (interface == kTest && member == "RegisteredAppId") return Reply(message, {appId_});
        return Fail(message, "org.freedesktop.DBus.Error.UnknownMethod", "no such method here");
    }

  private:
    bool Property(const QDBusMessage& message) {
        const QList<QVariant> args = message.arguments();
        // Only a Get of "version" is served; both interfaces report version 1, and the registry is
        // unknown when it was switched off.
        if (message.signature() != "ss" || args[1].toString() != "version") {
            return Fail(message, "org.freedesktop.DBus.Error.InvalidArgs", "no such property");
        }
        if (args[0].toString() == kShortcuts)
            return Reply(message, {QVariant::fromValue(QDBusVariant(1u))});
        if (args[0].toString() == kRegistry && registry_) {
            return Reply(message, {QVariant::fromValue(QDBusVariant(1u))});
        }
        return Fail(message, "org.freedesktop.DBus.Error.UnknownInterface", "no such interface");
    }

    // Only before the peer's first portal call, and only once.
    bool Register(const QDBusMessage& message) {
        if (message.signature() != "sa{sv}") return BadSignature(message);
        // A second Register, or one after this sender's CreateSession or BindShortcuts, fails,
        // since called_ marks every sender that made a portal call.
        if (called_.contains(message.service()) || registered_.contains(message.service())) {
            return Fail(message, "org.freedesktop.portal.Error.Failed",
                        "registration must come once, before any portal call");
        }
        registered_.insert(message.service(), true);
        appId_ = message.arguments()[0].toString();
        return Reply(message, {});
    }

    bool CreateSession(const QDBusMessage& message) {
        if (message.signature() != "a{sv}") return BadSignature(message);
        // From here on this sender can no longer register.
        called_.insert(message.service(), true);
        const QVariantMap options = Map(message.arguments()[0]);
        // The caller's handle tokens name the paths, so it can know the request path before the
        // reply arrives.
        const QString request = PathFor("request", message, options.value("handle_token"));
        const QString session = PathFor("session", message, options.value("session_handle_token"));
        sessions_.insert(session, Session{message.service(), {}});
        // The reply with the request path goes out before the Response signal on that path.
        Reply(message, {QVariant::fromValue(QDBusObjectPath(request))});
        // The session handle comes back as a string, as the portal documents.
        Respond(request, 0, {{"session_handle", session}});
        return true;
    }

    bool BindShortcuts(const QDBusMessage& message) {
        // Session handle, the wanted shortcuts as (id, properties), a parent window string and
        // options.
        if (message.signature() != "oa(sa{sv})sa{sv}") return BadSignature(message);
        called_.insert(message.service(), true);
        const QList<QVariant> args = message.arguments();
        const QString session = args[0].value<QDBusObjectPath>().path();
        auto found = sessions_.find(session);
        // A session made by another connection is treated as missing.
        if (found == sessions_.end() || found->owner != message.service()) {
            return Fail(message, "org.freedesktop.portal.Error.NotFound", "no such session");
        }
        const auto wanted = qdbus_cast<PortalShortcutList>(args[1].value<QDBusArgument>());
        const QString request = PathFor("request", message, Map(args[3]).value("handle_token"));
        Reply(message, {QVariant::fromValue(QDBusObjectPath(request))});
        // Refusing answers Response 1 and leaves the session's earlier bindings as they were.
        if (refuse_) {
            Respond(request, 1, {});
            return true;
        }
        // Each wanted shortcut is granted with its preferred trigger as the trigger shown, as if
        // the user accepted every key the program proposed.
        PortalShortcutList bound;
        for (const PortalShortcutEntry& entry : wanted) {
            const QString trigger = entry.properties.value("preferred_trigger").toString();
            bound.append({entry.id,
                          {{"description", entry.properties.value("description")},
                           {"trigger_description", trigger}}});
        }
        // A new BindShortcuts replaces the session's list instead of adding to it.
        found->bound = bound;
        Respond(request, 0, {{"shortcuts", QVariant::fromValue(bound)}});
        return true;
    }

    // What the desktop does when the user presses a bound shortcut: Activated,
    // then Deactivated at the release, to every session that bound the id.
    bool Press(const QDBusMessage& message) {
        if (message.signature() != "s") return BadSignature(message);
        const QString id = message.arguments()[0].toString();
        // Counts the sessions that got the signals; the tests compare it with 0 and 1.
        uint reached = 0;
        // The signals' timestamp, in milliseconds since the epoch.
        const auto timestamp = static_cast<qulonglong>(QDateTime::currentMSecsSinceEpoch());
        for (auto it = sessions_.cbegin(); it != sessions_.cend(); ++it) {
            const bool bound =
                std::any_of(it->bound.cbegin(), it->bound.cend(),
                            [&](const PortalShortcutEntry& e) { return e.id == id; });
            if (!bound) continue;
            // Targeted signals go only to the session's owner, each carrying the session path, the
            // id, the timestamp and empty options.
            for (const char* signal : {"Activated", "Deactivated"}) {
                QDBusMessage emitted = QDBusMessage::createTargetedSignal(
                    it->owner, kRoot, kShortcuts, QString::fromLatin1(signal));
                emitted << QVariant::fromValue(QDBusObjectPath(it.key())) << id << timestamp
                        << QVariantMap{};
                bus_.send(emitted);
            }
            ++reached;
        }
        return Reply(message, {reached});
    }

    QString PathFor(const char* kind, const QDBusMessage& message, const QVariant& token) {
        // A unique name such as ":1.42" becomes "1_42": leading colon dropped, dots made
        // underscores.
        QString sender = message.service().mid(1);
        sender.replace('.', '_');
        // An empty token gets a generated one, "t1", "t2" and so on, counted across requests and
        // sessions alike; for example token "abc" from ":1.42" gives
        // ".../desktop/request/1_42/abc".
        const QString last =
            token.toString().isEmpty() ? QStringLiteral("t%1").arg(++tokens_) : token.toString();
        return QStringLiteral("%1/%2/%3/%4").arg(kRoot, QLatin1String(kind), sender, last);
    }

    // The Response signal is emitted from the request path, with 0 for success and 1 for the
    // user's cancel.
    void Respond(const QString& request, uint response, const QVariantMap& results) {
        QDBusMessage signal = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        bus_.send(signal);
    }

    // Dictionaries arrive as QDBusArgument inside the variant and have to be demarshalled
    // explicitly.
    static QVariantMap Map(const QVariant& value) {
        return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
    }

    bool Reply(const QDBusMessage& message, const QList<QVariant>& values) {
        bus_.send(message.createReply(values));
        return true;
    }
    bool Fail(const QDBusMessage& message, const char* name, const char* text) {
        bus_.send(message.createErrorReply(QString::fromLatin1(name), QString::fromLatin1(text)));
        return true;
    }
    bool BadSignature(const QDBusMessage& message) {
        return Fail(message, "org.freedesktop.DBus.Error.InvalidArgs",
                    "arguments do not match the documented signature");
    }

    QDBusConnection bus_;
    bool refuse_;
    bool registry_;
    // Keyed by session path; the QMaps below are used as sets of sender names.
    QMap<QString, Session> sessions_;
    // Senders that made a portal call; Register checks it.
    QMap<QString, bool> called_;
    QMap<QString, bool> registered_;
    // The id of the last successful Register, read back through the test interface.
    QString appId_;
    unsigned tokens_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Called before any message reaches the handlers, which cast the shortcut list.
    lusaflex::platform::wayland::RegisterPortalShortcutTypes();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without an option the user accepts and the registry exists.
    FakePortal portal(bus, arguments.contains("--refuse"),
                      !arguments.contains("--without-registry"));
    // SubPath lets the one object answer every path below the root, including the session paths
    // Close is sent to.
    if (!bus.registerVirtualObject(kRoot, &portal, QDBusConnection::SubPath) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        // The tests wait for this name, so failing to take it ends the process with status 1.
        std::fprintf(stderr, "fake portal: cannot take the portal's name on the session bus\n");
        return 1;
    }
    return QCoreApplication::exec();
}
