#pragma once
// The Yes/No message box, with Portuguese buttons, and the X bell.
#include "platform/dialogs.h"

namespace lusaflex::platform::qt {

class DialogsQt final : public Dialogs {
  public:
    std::int16_t MsgBox(std::string_view prompt, std::int16_t buttons,
                        std::string_view title) override;
    void Beep() override;
};

}  // namespace lusaflex::platform::qt
