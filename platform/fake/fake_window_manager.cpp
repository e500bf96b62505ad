#include "platform/fake/fake_window_manager.h"

namespace lusaflex::platform::fake {

void FakeWindowManager::KeepOnTop(const Form& window) {
    Record("KeepOnTop", Num(static_cast<double>(window.NativeHandle())));
}

void FakeWindowManager::BeginDrag(const Form& window) {
    Record("BeginDrag", Num(static_cast<double>(window.NativeHandle())));
}

std::string FakeWindowManager::WindowClassUnderPointer() {
    Record("WindowClassUnderPointer");
    return windowClass;
}

}  // namespace lusaflex::platform::fake
