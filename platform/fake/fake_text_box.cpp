#include "platform/fake/fake_text_box.h"

#include "platform/failure.h"

namespace lusaflex::platform::fake {

void FakeTextBox::SetFocus() {
    if (focusFails_) throw PlatformError("a caixa de texto não pode receber o foco");
    ++focusCount_;
}

}  // namespace lusaflex::platform::fake
