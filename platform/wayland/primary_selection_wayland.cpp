/*
 * Reads the primary selection on a short-lived Wayland connection of its own. ReadPrimarySelection
 * connects and binds a seat and the data-control managers from the registry. It hands the ext
 * manager, or else the wlr one, to ReadThrough. ReadThrough creates a data device, lets
 * DeviceState collect the offers and their MIME types during one roundtrip, and asks the primary
 * offer for a text type through a pipe. ReadBounded then reads the pipe under a size and time
 * bound. Every Wayland object is destroyed and the connection closed before the result returns,
 * whatever the outcome.
 */
#include "platform/wayland/primary_selection_wayland.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

#include "platform/wayland/data_control_protocols.h"
#include "platform/wayland/selection_text.h"

namespace lusaflex::platform::wayland {

namespace {

using Clock = std::chrono::steady_clock;

// The globals a read needs, bound on one connection.
struct Globals {
    wl_seat* seat = nullptr;
    // Bound only when offered at a version with the primary selection; null otherwise.
    ExtDataControl::Manager* extManager = nullptr;
    WlrDataControl::Manager* wlrManager = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
    // data is the Globals that ReadPrimarySelection passed to wl_registry_add_listener.
    auto& globals = *static_cast<Globals*>(data);
    const std::string_view offered(interface);
    if (offered == wl_seat_interface.name && globals.seat == nullptr) {
        // The first seat: a desktop session has one.
        globals.seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (offered == ExtDataControl::kManagerInterface->name &&
               version >= ExtDataControl::kPrimaryVersion) {
        // Bound at exactly kPrimaryVersion rather than the compositor's highest, so the compositor
        // sends only the events of that version.
        globals.extManager = static_cast<ExtDataControl::Manager*>(wl_registry_bind(
            registry, name, ExtDataControl::kManagerInterface, ExtDataControl::kPrimaryVersion));
    } else if (offered == WlrDataControl::kManagerInterface->name &&
               version >= WlrDataControl::kPrimaryVersion) {
        globals.wlrManager = static_cast<WlrDataControl::Manager*>(wl_registry_bind(
            registry, name, WlrDataControl::kManagerInterface, WlrDataControl::kPrimaryVersion));
    }
}

// A global removed during the one short read is ignored.
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

// The offers one data device announces, and which of them is the primary selection.
template <typename Protocol>
struct DeviceState {
    using Offer = typename Protocol::Offer;
    // Every offer announced, with the MIME types it listed. An entry exists from the data_offer
    // event on, even before any type arrives.
    std::map<Offer*, std::vector<std::string>> offers;
    // Set from the last primary_selection event; the offer itself is owned through offers.
    Offer* primary = nullptr;
    // Set when the compositor ends the device; its offers are no use after that.
    bool finished = false;

    ~DeviceState() { Release(); }
    void Release() {
        // Destroys every announced offer, including those that were never the primary selection;
        // map keys are unique, so each is destroyed once.
        for (auto& [offer, types] : offers) Protocol::Destroy(offer);
        offers.clear();
        primary = nullptr;
    }

    static void OnOfferType(void* data, Offer* offer, const char* type) {
        auto& state = *static_cast<DeviceState*>(data);
        // Types are appended in the order the offer announces them.
        state.offers[offer].emplace_back(type);
    }
    static constexpr typename Protocol::OfferListener kOfferListener{OnOfferType};

    static void OnDataOffer(void* data, typename Protocol::Device*, Offer* offer) {
        auto& state = *static_cast<DeviceState*>(data);
        // operator[] creates the entry, so Release destroys even an offer that lists no types.
        state.offers[offer];
        Protocol::Listen(offer, &kOfferListener, data);
    }
    // The regular selection's offer stays in offers for destruction but is otherwise unused.
    static void OnSelection(void*, typename Protocol::Device*, Offer*) {}
    static void OnFinished(void* data, typename Protocol::Device*) {
        static_cast<DeviceState*>(data)->finished = true;
    }
    static void OnPrimary(void* data, typename Protocol::Device*, Offer* offer) {
        auto& state = *static_cast<DeviceState*>(data);
        // A later event replaces an earlier one; a null offer means nothing is selected.
        state.primary = offer;
    }
    static constexpr typename Protocol::DeviceListener kDeviceListener{OnDataOffer, OnSelection,
                                                                       OnFinished, OnPrimary};
};

// Owns both ends of a close-on-exec pipe. A failed pipe2 leaves both ends at -1 and ok() false.
class Pipe {
  public:
    Pipe() {
        if (pipe2(ends_, O_CLOEXEC) != 0) ends_[0] = ends_[1] = -1;
    }
    ~Pipe() {
        CloseWriteEnd();
        if (ends_[0] >= 0) close(ends_[0]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool ok() const { return ends_[0] >= 0; }
    int readEnd() const { return ends_[0]; }
    int writeEnd() const { return ends_[1]; }
    // Setting the end to -1 keeps the destructor from closing it a second time.
    void CloseWriteEnd() {
        if (ends_[1] >= 0) close(ends_[1]);
        ends_[1] = -1;
    }

  private:
    int ends_[2];
};

struct Received {
    bool complete = false;  // the sender closed its end
    // True when more than maxBytes arrived; bytes then hold exactly maxBytes.
    bool cut = false;
    std::string bytes;
};

// Reads until the sender closes its end, the bound is reached or the time is up.
Received ReadBounded(int fd, const SelectionBounds& bounds) {
    Received received;
    // One deadline bounds the whole read, not each chunk, so a sender trickling bytes still stops
    // at the timeout.
    const auto deadline = Clock::now() + bounds.timeout;
    char chunk[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return received;
        pollfd watched{fd, POLLIN, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        // poll interrupted by a signal is retried with the time left recomputed.
        if (ready < 0 && errno == EINTR) continue;
        // A poll timeout (0) or failure returns with complete false, which the caller reports as
        // TimedOut.
        if (ready <= 0) return received;
        const ssize_t count = read(fd, chunk, sizeof chunk);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count <= 0) {
            // 0 is end of file: the sender closed its end. A read error returns incomplete.
            received.complete = count == 0;
            return received;
        }
        // One byte past the bound tells a selection cut at the bound from one
        // that ends there.
        const std::size_t room = bounds.maxBytes + 1 - received.bytes.size();
        // For example, with maxBytes 10 and 8 bytes held, room is 3, so only 3 bytes of the chunk
        // are kept; that makes 11, which triggers the cut.
        received.bytes.append(chunk, std::min(room, static_cast<std::size_t>(count)));
        if (received.bytes.size() > bounds.maxBytes) {
            // Enough for a word; the rest is left unread (the sender sees a closed pipe).
            received.bytes.resize(bounds.maxBytes);
            received.cut = true;
            // A cut read counts as complete, so the caller returns it as Text rather than
            // TimedOut.
            received.complete = true;
            return received;
        }
    }
}

// Runs one read through the given data-control protocol; the device and all its offers are
// destroyed before it returns.
template <typename Protocol>
SelectionRead ReadThrough(wl_display* display, typename Protocol::Manager* manager, wl_seat* seat,
                          const SelectionBounds& bounds) {
    DeviceState<Protocol> state;
    auto* device = Protocol::GetDevice(manager, seat);
    Protocol::Listen(device, &DeviceState<Protocol>::kDeviceListener, &state);
    // The device announces the current selections as soon as it exists.
    const bool connected = wl_display_roundtrip(display) >= 0;
    SelectionRead result;
    if (!connected) {
        result.outcome = SelectionOutcome::CompositorGone;
    } else if (state.finished || state.primary == nullptr) {
        result.outcome = SelectionOutcome::NoSelection;
    } else if (const auto type = ChooseTextType(state.offers[state.primary]); !type) {
        result.outcome = SelectionOutcome::NotText;
    } else {
        Pipe pipe;
        Protocol::Receive(state.primary, type->c_str(), pipe.writeEnd());
        // Receive is only queued until the flush sends it; the sender gets the pipe only then, so
        // reading before a flush would wait out the whole timeout.
        const bool sent = pipe.ok() && wl_display_flush(display) >= 0;
        pipe.CloseWriteEnd();  // the sender holds its own copy now
        // End of file comes only once every write end is closed, ours included, so the read starts
        // after the close.
        const Received received = sent ? ReadBounded(pipe.readEnd(), bounds) : Received{};
        // A compositor that died mid-transfer also closes the pipe: ask it whether it is there.
        if (!sent || wl_display_roundtrip(display) < 0) {
            result.outcome = SelectionOutcome::CompositorGone;
        } else if (!received.complete) {
            result.outcome = SelectionOutcome::TimedOut;
        } else {
            result.outcome = SelectionOutcome::Text;
            result.cut = received.cut;
            // The chosen MIME type and the cut flag go with the bytes into the conversion to
            // UTF-8.
            result.text = SelectionTextAsUtf8(received.bytes, *type, received.cut);
        }
    }
    // Offers are destroyed before the device that announced them, and the flush sends these
    // destroy requests out.
    state.Release();
    Protocol::Destroy(device);
    wl_display_flush(display);
    return result;
}

}  // namespace

SelectionRead ReadPrimarySelection(const std::string& displayName, SelectionBounds bounds) {
    // A null name makes libwayland use WAYLAND_DISPLAY.
    wl_display* display = wl_display_connect(displayName.empty() ? nullptr : displayName.c_str());
    if (display == nullptr) return {SelectionOutcome::NoCompositor, {}, false};

    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    SelectionRead result;
    // One roundtrip delivers every current global to OnGlobal.
    if (wl_display_roundtrip(display) < 0) {
        result.outcome = SelectionOutcome::CompositorGone;
    } else if (globals.extManager == nullptr && globals.wlrManager == nullptr) {
        result.outcome = SelectionOutcome::NoDataControl;
    } else if (globals.seat == nullptr) {
        result.outcome = SelectionOutcome::NoSeat;
    } else if (globals.extManager != nullptr) {
        result = ReadThrough<ExtDataControl>(display, globals.extManager, globals.seat, bounds);
    } else {
        result = ReadThrough<WlrDataControl>(display, globals.wlrManager, globals.seat, bounds);
    }

    // Each bound global is destroyed whether or not the read used it, then the registry, then the
    // connection.
    if (globals.extManager != nullptr) ExtDataControl::Destroy(globals.extManager);
    if (globals.wlrManager != nullptr) WlrDataControl::Destroy(globals.wlrManager);
    if (globals.seat != nullptr) wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return result;
}

const char* OutcomeName(SelectionOutcome outcome) {
    switch (outcome) {
        case SelectionOutcome::Text:
            return "text";
        case SelectionOutcome::NoCompositor:
            return "no Wayland compositor";
        case SelectionOutcome::NoDataControl:
            return "no data-control with the primary selection";
        case SelectionOutcome::NoSeat:
            return "no seat";
        case SelectionOutcome::NoSelection:
            return "nothing selected";
        case SelectionOutcome::NotText:
            return "the selection holds no text";
        case SelectionOutcome::TimedOut:
            return "the selection did not arrive in time";
        case SelectionOutcome::CompositorGone:
            return "the compositor went away";
    }
    // Reached only for a value outside the enumerators.
    return "unknown";
}

}  // namespace lusaflex::platform::wayland
