#pragma once
// The system clipboard (X11's CLIPBOARD selection).
#include "platform/clipboard.h"

namespace lusaflex::platform::qt {

class ClipboardQt final : public Clipboard {
public:
    void Clear() override;
    std::string GetText() override;
};

}  // namespace lusaflex::platform::qt
