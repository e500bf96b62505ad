/*
 * Binds one global shortcut through the portal's GlobalShortcuts interface over D-Bus, with every
 * call asynchronous. PortalShortcut forwards to a PortalSession, a QObject that runs a chain of
 * steps: read the version property, CreateSession, then BindShortcuts. Each step starts from the
 * previous one's answer, and the outcome goes to handlers.started. Portal methods that answer
 * through a Request object go through Request, which subscribes to the Response signal before
 * calling and keeps one pending handler at a time. Each Close raises a generation counter, so
 * replies from an earlier run are ignored. Once bound, the portal's Activated signal for this
 * session runs handlers.activated.
 */
#include "platform/wayland/portal_shortcut.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <QVariantMap>

#include "platform/wayland/portal_shortcut_list.h"

namespace lusaflex::platform::wayland {

namespace {

constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kShortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";
constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";
constexpr const char* kSessionInterface = "org.freedesktop.portal.Session";
constexpr const char* kRegistryInterface = "org.freedesktop.host.portal.Registry";

// Where the portal will answer a request made with this token: its Response
// comes from a path built of our bus name, which we subscribe to before the
// call so that no answer can come first.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
    // baseService is the unique bus name, such as :1.42. Dropping the colon and turning dots into
    // underscores gives 1_42, the form the request path is built from.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

QString PathOf(const QVariant& value) {
    if (value.canConvert<QDBusObjectPath>()) return value.value<QDBusObjectPath>().path();
    return value.toString();  // the portal documents it as a string
}

}  // namespace

// Holds the bus subscriptions, the session handle and the pending request for one PortalShortcut,
// and lives as long as it does.
class PortalSession : public QObject {
    Q_OBJECT

  public:
    PortalSession(QDBusConnection bus, QString appId, PortalShortcut::Handlers handlers)
        : bus_(std::move(bus)), appId_(std::move(appId)), handlers_(std::move(handlers)) {
        // The shortcut list types must be registered before BindShortcuts marshals them or its
        // reply is read back.
        RegisterPortalShortcutTypes();
    }
    // Closing here removes the signal subscriptions and asks the portal to close any open session.
    ~PortalSession() override { Close(); }

    void Start() {
        // Closing first means a second Start begins a fresh run instead of holding two sessions.
        // The raised generation also drops replies still pending from the earlier run.
        Close();
        // With no bus connection, the outcome is reported synchronously, from inside Start.
        if (!bus_.isConnected()) return Finish(PortalShortcut::Status::NoPortal);
        RegisterOnce();
        // The version property says whether this portal has global shortcuts at all.
        QDBusMessage ask = QDBusMessage::createMethodCall(
            kPortalService, kPortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        ask << QString::fromLatin1(kShortcutsInterface) << QStringLiteral("version");
        // An error reply, from a missing portal service or an interface without that property, is
        // taken as no global shortcuts.
        Watch(bus_.asyncCall(ask), [this](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ErrorMessage) {
                return Finish(PortalShortcut::Status::NoPortal);
            }
            CreateSession();
        });
    }

    void SetStarted(std::function<void(PortalShortcut::Status, const QString&)> started) {
        handlers_.started = std::move(started);
    }

    void Close() {
        // Raising the generation first makes every Watch callback still pending for this run do
        // nothing.
        ++generation_;
        if (!sessionPath_.isEmpty()) {
            bus_.disconnect(kPortalService, kPortalPath, kShortcutsInterface,
                            QStringLiteral("Activated"), this,
                            SLOT(OnActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
            // The portal session is closed with a call whose reply is not awaited.
            bus_.asyncCall(QDBusMessage::createMethodCall(
                kPortalService, sessionPath_, kSessionInterface, QStringLiteral("Close")));
            sessionPath_.clear();
        }
        // Also drops a pending request, so a late Response finds no handler.
        DropRequest();
    }

  private Q_SLOTS:
    void OnResponse(uint response, const QVariantMap& results) {
        // The handler is moved out before DropRequest clears onResponse_, because running it may
        // start the next Request, which sets a new handler and request path.
        const auto next = std::move(onResponse_);
        DropRequest();
        if (next) next(response, results);
    }

    void OnActivated(const QDBusObjectPath& session, const QString& shortcut, qulonglong,
                     const QVariantMap&) {
        // Activated is subscribed on the portal path for all sessions, so presses from other
        // sessions or other shortcut ids are filtered out here.
        if (session.path() == sessionPath_ &&
            shortcut == QLatin1String(PortalShortcut::kShortcutId) && handlers_.activated) {
            handlers_.activated();
        }
    }

  private:
    using ResponseHandler = std::function<void(uint, const QVariantMap&)>;

    void RegisterOnce() {
        // Registration happens at most once per object, however many times Start runs.
        if (registered_) return;
        registered_ = true;
        // Unsandboxed programs name their desktop file here, before any other
        // portal call; a portal without the registry answers with an error,
        // which changes nothing.
        QDBusMessage registration = QDBusMessage::createMethodCall(
            kPortalService, kPortalPath, kRegistryInterface, QStringLiteral("Register"));
        registration << appId_ << QVariantMap{};
        bus_.asyncCall(registration);
    }

    void CreateSession() {
        // One token names both the request and the session handle. Tokens are numbered per object,
        // so the later BindShortcuts request gets the next number.
        const QString token = NextToken();
        QDBusMessage call = QDBusMessage::createMethodCall(
            kPortalService, kPortalPath, kShortcutsInterface, QStringLiteral("CreateSession"));
        call << QVariantMap{{QStringLiteral("handle_token"), token},
                            {QStringLiteral("session_handle_token"), token}};
        Request(call, token, [this](uint response, const QVariantMap& results) {
            // Response 0 means success; any other code ends the run through Finish, which also
            // closes the session.
            if (response != 0) return Finish(Refusal(response));
            // Once sessionPath_ is set, Close will both disconnect Activated and close the portal
            // session.
            sessionPath_ = PathOf(results.value(QStringLiteral("session_handle")));
            bus_.connect(kPortalService, kPortalPath, kShortcutsInterface,
                         QStringLiteral("Activated"), this,
                         SLOT(OnActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
            BindShortcut();
        });
    }

    void BindShortcut() {
        const QString token = NextToken();
        // A single shortcut with its id, description and preferred trigger, marshalled as
        // a(sa{sv}).
        const PortalShortcutList shortcuts{
            {QString::fromLatin1(PortalShortcut::kShortcutId),
             {{QStringLiteral("description"),
               QStringLiteral("Lusaflex: consultar a palavra selecionada")},
              {QStringLiteral("preferred_trigger"),
               QString::fromLatin1(PortalShortcut::kPreferredTrigger)}}}};
        QDBusMessage call = QDBusMessage::createMethodCall(
            kPortalService, kPortalPath, kShortcutsInterface, QStringLiteral("BindShortcuts"));
        // Arguments in order: the session handle, the shortcuts, an empty parent window
        // identifier, and options carrying the request token.
        call << QVariant::fromValue(QDBusObjectPath(sessionPath_)) << QVariant::fromValue(shortcuts)
             << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
        Request(call, token, [this](uint response, const QVariantMap& results) {
            if (response != 0) return Finish(Refusal(response));
            QString trigger;
            // The portal answers with the shortcuts as bound. The trigger description of ours is
            // passed on, and stays empty when the portal gives none.
            const auto bound =
                qdbus_cast<PortalShortcutList>(results.value(QStringLiteral("shortcuts")));
            for (const PortalShortcutEntry& entry : bound) {
                if (entry.id == QLatin1String(PortalShortcut::kShortcutId)) {
                    trigger =
                        entry.properties.value(QStringLiteral("trigger_description")).toString();
                }
            }
            Finish(PortalShortcut::Status::Bound, trigger);
        });
    }

    // Calls a portal method that answers through a Request object's Response.
    void Request(const QDBusMessage& call, const QString& token, ResponseHandler onResponse) {
        // The path comes from the token alone, so the Response can be subscribed before the call
        // leaves.
        requestPath_ = RequestPath(bus_, token);
        onResponse_ = std::move(onResponse);
        bus_.connect(kPortalService, requestPath_, kRequestInterface, QStringLiteral("Response"),
                     this, SLOT(OnResponse(uint, QVariantMap)));
        // Only an error reply is acted on here. A normal reply just names the request, and the
        // result arrives later through OnResponse.
        Watch(bus_.asyncCall(call), [this](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ErrorMessage) {
                // The subscription is dropped before Finish, so no late Response can run the
                // stored handler.
                DropRequest();
                Finish(PortalShortcut::Status::Failed);
            }
        });
    }

    void DropRequest() {
        // Does nothing when no request is pending, so Close can call it at any time.
        if (requestPath_.isEmpty()) return;
        bus_.disconnect(kPortalService, requestPath_, kRequestInterface, QStringLiteral("Response"),
                        this, SLOT(OnResponse(uint, QVariantMap)));
        requestPath_.clear();
        onResponse_ = nullptr;
    }

    // Runs then with the reply, unless the session was closed or restarted meanwhile.
    void Watch(const QDBusPendingCall& pending, std::function<void(const QDBusMessage&)> then) {
        // Parented to the session, so a watcher whose reply never comes is freed with it;
        // otherwise it deletes itself after its callback.
        auto* watcher = new QDBusPendingCallWatcher(pending, this);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this,
                         [this, generation = generation_,
                          then = std::move(then)](QDBusPendingCallWatcher* finished) {
                             finished->deleteLater();
                             if (generation == generation_) then(finished->reply());
                         });
    }

    static PortalShortcut::Status Refusal(uint response) {
        // Response 1 is the user cancelling; 2 and any other code count as failure.
        return response == 1 ? PortalShortcut::Status::Refused : PortalShortcut::Status::Failed;
    }

    void Finish(PortalShortcut::Status status, const QString& trigger = {}) {
        // Any status but Bound closes the session first, so a failed run leaves no session or
        // subscription behind when the handler runs.
        if (status != PortalShortcut::Status::Bound) Close();
        if (handlers_.started) handlers_.started(status, trigger);
    }

    // Each call gives a new token, distinct among this object's requests.
    QString NextToken() { return QStringLiteral("lusaflex_%1").arg(++tokens_); }

    QDBusConnection bus_;
    QString appId_;
    PortalShortcut::Handlers handlers_;
    // Set by RegisterOnce; keeps the registry call to once per object.
    bool registered_ = false;
    unsigned tokens_ = 0;
    // Raised by each Close; Watch callbacks compare their captured value against it.
    unsigned generation_ = 0;
    // Empty while no portal session is open; Close uses it to tell whether there is one to close.
    QString sessionPath_;
    // Path and handler of the single pending Request; DropRequest clears both.
    QString requestPath_;
    ResponseHandler onResponse_;
};

// PortalSession is only forward-declared in the header, so it is built here and destroyed by the
// out-of-line destructor below, where its type is complete.
PortalShortcut::PortalShortcut(QDBusConnection bus, QString appId, Handlers handlers)
    : session_(
          std::make_unique<PortalSession>(std::move(bus), std::move(appId), std::move(handlers))) {}

PortalShortcut::~PortalShortcut() = default;

void PortalShortcut::Start() { session_->Start(); }

// The handlers are kept, so a later Start reports through them again.
void PortalShortcut::Stop() { session_->Close(); }

void PortalShortcut::SetStarted(std::function<void(Status, const QString&)> started) {
    session_->SetStarted(std::move(started));
}

const char* StatusName(PortalShortcut::Status status) {
    switch (status) {
        case PortalShortcut::Status::Bound:
            return "bound";
        case PortalShortcut::Status::NoPortal:
            return "no portal";
        case PortalShortcut::Status::Refused:
            return "refused";
        case PortalShortcut::Status::Failed:
            return "failed";
    }
    // Reached only for a value outside the enumerators.
    return "unknown";
}

}  // namespace lusaflex::platform::wayland

#include <portal_shortcut.moc>
