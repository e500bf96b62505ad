#include "platform/fake/fake_window_manager.h"

namespace lusaflex::platform::fake {

void FakeWindowManager::KeepOnTop(const Form& window) {
    Record("KeepOnTop", Num(static_cast<double>(window.hWnd())));
}

void FakeWindowManager::BeginDrag(const Form& window) {
    Record("BeginDrag", Num(static_cast<double>(window.hWnd())));
}

std::string FakeWindowManager::WindowClassUnderPointer() {
    Record("WindowClassUnderPointer");
    return windowClass;
}

}  // namespace lusaflex::platform::fake
