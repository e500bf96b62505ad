#pragma once
// The start-up notice (NoticeWindow): a bare strip, centred, shown for a moment.
#include <QString>
#include <memory>

#include "platform/form.h"
#include "platform/layout.h"
#include "platform/print_cursor.h"
#include "platform/qt/window_hints.h"

namespace lusaflex::platform::qt {

class NoticeWindowQt final : public NoticeWindow {
  public:
    NoticeWindowQt(const FormLayout& layout, WindowHints& hints);
    ~NoticeWindowQt() override;

    void Show() override;
    void Print(std::string_view text) override;
    void Unload() override;

  private:
    class Window;
    FormLayout layout_;
    WindowHints& hints_;
    std::unique_ptr<Window> window_;
};

}  // namespace lusaflex::platform::qt
