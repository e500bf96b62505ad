/*
 * Implements the recording MainWindow and NoticeWindow. Setters and actions log their call through
 * Record, while reads go through Check, which logs nothing but can still be set to fail. State
 * lives in public fields that tests set directly. SetWindowState and PopupMenu also call the
 * test's callbacks, which is the path by which FakeDesktop::Connect routes a state change to the
 * handlers.
 */
#include "platform/fake/fake_form.h"

namespace lusaflex::platform::fake {

void FakeForm::Show() {
    Record("Show");
    visible = true;
}

void FakeForm::Hide() {
    Record("Hide");
    visible = false;
}

bool FakeForm::Visible() const {
    Check("Visible");
    return visible;
}

std::int16_t FakeForm::WindowState() const {
    Check("WindowState");
    return windowState;
}

void FakeForm::SetWindowState(std::int16_t state) {
    Record("WindowState=" + Num(state));
    // Setting the state the form already has logs the call but raises no resize.
    const bool changed = state != windowState;
    windowState = state;
    // Before Connect, or when onResize is empty, the change happens silently.
    if (changed && onResize) onResize();
}

Twips FakeForm::Left() const {
    Check("Left");
    return left;
}

void FakeForm::SetLeft(Twips value) {
    Record("Left=" + Num(value));
    left = value;
}

Twips FakeForm::Top() const {
    Check("Top");
    return top;
}

void FakeForm::SetTop(Twips value) {
    Record("Top=" + Num(value));
    top = value;
}

Twips FakeForm::Width() const {
    Check("Width");
    return width;
}

Twips FakeForm::Height() const {
    Check("Height");
    return height;
}

Twips FakeForm::ScaleHeight() const {
    Check("ScaleHeight");
    return scaleHeight;
}

void FakeForm::SetMousePointer(std::int16_t pointer) {
    Record("MousePointer=" + Num(pointer));
    mousePointer = pointer;
}

void FakeForm::PopupMenu(Menu menu) {
    // Only menuButtonMenu is logged by its own name; every other menu is logged as popup.
    Record("PopupMenu", menu == Menu::menuButtonMenu ? "menuButtonMenu" : "popup");
    // With no onPopup the menu is logged and nothing is chosen.
    if (onPopup) onPopup(menu);
}

WindowHandle FakeForm::NativeHandle() const {
    Check("NativeHandle");
    return handle;
}

void FakeNoticeWindow::Show() {
    Record("Show");
    shown = true;
}

void FakeNoticeWindow::Print(std::string_view text) { Record("Print", text); }

void FakeNoticeWindow::Unload() {
    Record("Unload");
    shown = false;
}

}  // namespace lusaflex::platform::fake
