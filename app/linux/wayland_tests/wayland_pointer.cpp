// A pointer for a headless compositor that has no input devices: moves to a
// point of the output and clicks there, through the virtual-pointer protocol,
// as a user's mouse would. The device lives for the whole run, so that the
// applications see one pointer, press and release, and a double click.
//
//   lusaflex_wayland_pointer WIDTH HEIGHT X Y [CLICKS [BUTTON]]
//     WIDTH HEIGHT: the output's size; X Y: the point; CLICKS: 0 (only move),
//     1 or 2 (a double click); BUTTON: left (default) or right.
#include <linux/input-event-codes.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wlr-virtual-pointer-unstable-v1-client-protocol.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals.seat == nullptr) {
        globals.seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals.manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

uint32_t Now() {
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT X Y [CLICKS [left|right]]\n", argv[0]);
        return 2;
    }
    const uint32_t width = std::stoul(argv[1]), height = std::stoul(argv[2]);
    const uint32_t x = std::stoul(argv[3]), y = std::stoul(argv[4]);
    const int clicks = argc > 5 ? std::stoi(argv[5]) : 1;
    const uint32_t button = argc > 6 && std::string(argv[6]) == "right" ? BTN_RIGHT : BTN_LEFT;

    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.manager == nullptr) {
        std::fprintf(stderr, "the compositor has no virtual pointers\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    wl_display_roundtrip(display);
    // The applications hear of the new pointer and take their own handle on it.
    std::this_thread::sleep_for(300ms);
    zwlr_virtual_pointer_v1_motion_absolute(pointer, Now(), x, y, width, height);
    zwlr_virtual_pointer_v1_frame(pointer);
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(100ms);
    for (int i = 0; i < clicks; ++i) {
        zwlr_virtual_pointer_v1_button(pointer, Now(), button, WL_POINTER_BUTTON_STATE_PRESSED);
        zwlr_virtual_pointer_v1_frame(pointer);
        wl_display_roundtrip(display);
        std::this_thread::sleep_for(30ms);
        zwlr_virtual_pointer_v1_button(pointer, Now(), button, WL_POINTER_BUTTON_STATE_RELEASED);
        zwlr_virtual_pointer_v1_frame(pointer);
        wl_display_roundtrip(display);
        std::this_thread::sleep_for(60ms);
    }
    // Time for the application to act on the clicks (and claim the selection)
    // while the pointer is still there.
    std::this_thread::sleep_for(300ms);
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
