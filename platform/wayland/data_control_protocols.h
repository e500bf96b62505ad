#pragma once
// The two data-control protocols side by side: the same requests and events
// under two sets of names, so that one reader serves both.
#include <ext-data-control-v1-client-protocol.h>
#include <wayland-client.h>
#include <wlr-data-control-unstable-v1-client-protocol.h>

namespace lusaflex::platform::wayland {

// The standard protocol (wayland-protocols' staging): version 1 has the primary selection.
struct ExtDataControl {
    using Manager = ext_data_control_manager_v1;
    using Device = ext_data_control_device_v1;
    using Offer = ext_data_control_offer_v1;
    using DeviceListener = ext_data_control_device_v1_listener;
    using OfferListener = ext_data_control_offer_v1_listener;
    static constexpr const wl_interface* kManagerInterface = &ext_data_control_manager_v1_interface;
    static constexpr uint32_t kPrimaryVersion = 1;

    static Device* GetDevice(Manager* manager, wl_seat* seat) {
        return ext_data_control_manager_v1_get_data_device(manager, seat);
    }
    static void Listen(Device* device, const DeviceListener* listener, void* data) {
        ext_data_control_device_v1_add_listener(device, listener, data);
    }
    static void Listen(Offer* offer, const OfferListener* listener, void* data) {
        ext_data_control_offer_v1_add_listener(offer, listener, data);
    }
    static void Receive(Offer* offer, const char* type, int fd) {
        ext_data_control_offer_v1_receive(offer, type, fd);
    }
    static void Destroy(Offer* offer) { ext_data_control_offer_v1_destroy(offer); }
    static void Destroy(Device* device) { ext_data_control_device_v1_destroy(device); }
    static void Destroy(Manager* manager) { ext_data_control_manager_v1_destroy(manager); }
};

// wlroots' protocol (sway, Hyprland, KDE): the primary selection came with version 2.
struct WlrDataControl {
    using Manager = zwlr_data_control_manager_v1;
    using Device = zwlr_data_control_device_v1;
    using Offer = zwlr_data_control_offer_v1;
    using DeviceListener = zwlr_data_control_device_v1_listener;
    using OfferListener = zwlr_data_control_offer_v1_listener;
    static constexpr const wl_interface* kManagerInterface =
        &zwlr_data_control_manager_v1_interface;
    static constexpr uint32_t kPrimaryVersion = 2;

    static Device* GetDevice(Manager* manager, wl_seat* seat) {
        return zwlr_data_control_manager_v1_get_data_device(manager, seat);
    }
    static void Listen(Device* device, const DeviceListener* listener, void* data) {
        zwlr_data_control_device_v1_add_listener(device, listener, data);
    }
    static void Listen(Offer* offer, const OfferListener* listener, void* data) {
        zwlr_data_control_offer_v1_add_listener(offer, listener, data);
    }
    static void Receive(Offer* offer, const char* type, int fd) {
        zwlr_data_control_offer_v1_receive(offer, type, fd);
    }
    static void Destroy(Offer* offer) { zwlr_data_control_offer_v1_destroy(offer); }
    static void Destroy(Device* device) { zwlr_data_control_device_v1_destroy(device); }
    static void Destroy(Manager* manager) { zwlr_data_control_manager_v1_destroy(manager); }
};

}  // namespace lusaflex::platform::wayland
