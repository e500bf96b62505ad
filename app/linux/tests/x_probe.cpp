/*
 * Keeps one Xlib connection to the test display for looking at it: walking the window tree,
 * reading pixels, reading selections and window states, and counting bell events. Windows grabs
 * the server and walks the tree depth first into a flat list of WindowInfo, which Viewable, Popups
 * and Describe filter or print. Grab reads a rectangle of the root window into an Image of 24-bit
 * pixels in row order, which RowsEqual and Count work on. BellsRung drains the queued events and
 * keeps a running count of XKB bell notifications since construction.
 */
#include "x_probe.h"

#include <algorithm>
#include <stdexcept>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace lusaflex::desktop_test {
namespace {
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }  // windows come and go meanwhile
}  // namespace

bool Image::RowsEqual(int row, const Image& other, int otherRow) const {
    if (width != other.width) return false;
    // Row r covers pixels r * width to (r + 1) * width; with width 327, row 2 is pixels 654 to
    // 980.
    return std::equal(pixels.begin() + static_cast<std::ptrdiff_t>(row) * width,
                      pixels.begin() + static_cast<std::ptrdiff_t>(row + 1) * width,
                      other.pixels.begin() + static_cast<std::ptrdiff_t>(otherRow) * width);
}

int Image::Count(const Rgb& colour) const {
    int n = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) n += At(x, y) == colour ? 1 : 0;
    }
    return n;
}

XProbe::XProbe(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) throw std::runtime_error("cannot open display " + display);
    // Xlib keeps one error handler for the whole process, so errors on any of its connections,
    // such as a window vanishing mid-walk, are ignored and the failing call returns its failure
    // value instead of ending the process.
    XSetErrorHandler(IgnoreErrors);
    // The X bell is heard as an XKB event by every client that asks for it.
    int opcode = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    // Without the XKB extension no bell events are selected and BellsRung stays at 0.
    if (XkbQueryExtension(display_, &opcode, &xkbEvent_, nullptr, &major, &minor)) {
        XkbSelectEvents(display_, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
        XSync(display_, False);
    }
}

int XProbe::BellsRung() {
    // XSync first, so that events the server has already sent are queued before the drain.
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        const auto* xkb = reinterpret_cast<const XkbAnyEvent*>(&event);
        // bells_ is cumulative: two bells and then one more give 2 and then 3 on successive calls.
        if (event.type == xkbEvent_ && xkb->xkb_type == XkbBellNotify) ++bells_;
    }
    return bells_;
}

unsigned long XProbe::SelectionOwner(const std::string& selection) {
    // Gives the owning window's id, or None (0) when the selection has no owner; the atom is
    // created if it does not yet exist.
    return XGetSelectionOwner(display_, XInternAtom(display_, selection.c_str(), False));
}

XProbe::~XProbe() { XCloseDisplay(display_); }

int XProbe::ScreenWidth() const { return DisplayWidth(display_, DefaultScreen(display_)); }

int XProbe::ScreenHeight() const { return DisplayHeight(display_, DefaultScreen(display_)); }

void XProbe::Walk(unsigned long window, unsigned long parent, std::vector<WindowInfo>& out) {
    XWindowAttributes attributes;
    if (window != DefaultRootWindow(display_)) {
        // A window that no longer exists is skipped together with all its children.
        if (XGetWindowAttributes(display_, window, &attributes) == 0) return;
        WindowInfo info;
        info.id = window;
        info.parent = parent;
        info.topLevel = parent == DefaultRootWindow(display_);
        info.width = attributes.width;
        info.height = attributes.height;
        info.viewable = attributes.map_state == IsViewable;
        info.overrideRedirect = attributes.override_redirect != 0;
        Window child = None;
        // Translating the window's own (0, 0) gives its position in root coordinates, however
        // deeply it is nested.
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &info.x, &info.y,
                              &child);
        XClassHint hint{};
        if (XGetClassHint(display_, window, &hint) != 0) {
            if (hint.res_name != nullptr) info.resName = hint.res_name;
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        char* name = nullptr;
        if (XFetchName(display_, window, &name) != 0 && name != nullptr) {
            info.title = name;
            XFree(name);
        }
        // Each window is recorded before its children, which follow in XQueryTree's order.
        out.push_back(info);
    }
    Window rootReturn = None, parentReturn = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, window, &rootReturn, &parentReturn, &children, &count) == 0) return;
    for (unsigned int i = 0; i < count; ++i) Walk(children[i], window, out);
    if (children != nullptr) XFree(children);
}

std::vector<WindowInfo> XProbe::Windows() {
    std::vector<WindowInfo> out;
    // The grab stops other clients from changing the tree during the walk; the XSync sends the
    // ungrab to the server at once.
    XGrabServer(display_);
    Walk(DefaultRootWindow(display_), 0, out);
    XUngrabServer(display_);
    XSync(display_, False);
    return out;
}

std::vector<WindowInfo> XProbe::Viewable(const std::string& resName) {
    std::vector<WindowInfo> found;
    for (const WindowInfo& w : Windows()) {
        // IsViewable requires every ancestor to be mapped too, so a hidden parent hides its
        // children here.
        if (w.viewable && w.resName == resName) found.push_back(w);
    }
    return found;
}

std::vector<WindowInfo> XProbe::Popups() {
    std::vector<WindowInfo> found;
    for (const WindowInfo& w : Windows()) {
        // 1 x 1 helper windows are not menus.
        if (w.viewable && w.overrideRedirect && w.topLevel && w.width > 2) found.push_back(w);
    }
    return found;
}

std::string XProbe::Describe() {
    std::string text;
    for (const WindowInfo& w : Windows()) {
        text += std::to_string(w.id) + " parent " + std::to_string(w.parent) + " \"" + w.resName +
                "\" \"" + w.title + "\" " + std::to_string(w.width) + "x" +
                std::to_string(w.height) + "+" + std::to_string(w.x) + "+" + std::to_string(w.y) +
                (w.viewable ? " viewable" : "") + (w.overrideRedirect ? " override" : "") + "\n";
    }
    return text;
}

std::vector<std::string> XProbe::NetWmState(unsigned long window) {
    std::vector<std::string> names;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display_, "_NET_WM_STATE", False);
    // Reads up to 64 atoms; Xlib hands 32-bit property items back as long-sized values, which is
    // why they are read as Atom.
    if (XGetWindowProperty(display_, window, property, 0, 64, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            char* name = XGetAtomName(display_, atoms[i]);
            if (name != nullptr) {
                names.emplace_back(name);
                XFree(name);
            }
        }
        XFree(data);
    }
    return names;
}

bool XProbe::Shown(unsigned long window) {
    XWindowAttributes attributes;
    // A window that does not exist counts as not shown.
    return XGetWindowAttributes(display_, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

Image XProbe::Grab(int x, int y, int width, int height) {
    return GrabWindow(DefaultRootWindow(display_), x, y, width, height);
}

Image XProbe::GrabWindow(unsigned long window, int x, int y, int width, int height) {
    // Coordinates are relative to the given window; a rectangle that reaches outside it makes
    // XGetImage fail, and the call then throws.
    XImage* image = XGetImage(display_, window, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) throw std::runtime_error("cannot read the screen");
    Image out;
    out.width = width;
    out.height = height;
    out.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            // Only the low 24 bits of each pixel are kept, stored at row * width + col.
            out.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, col, row)) & 0xFFFFFF);
        }
    }
    XDestroyImage(image);
    return out;
}

}  // namespace lusaflex::desktop_test
