#pragma once
// The single-line search entry: every typed character passes the KeyPress
// handler first, which may swallow it.
#include <QLineEdit>
#include <functional>

#include "platform/layout.h"
#include "platform/text_box.h"

namespace lusaflex::platform::qt {

class TextBoxQt final : public QLineEdit, public TextBox {
  public:
    // keyPress: the handler, keyAscii in/out (0 swallows the key).
    // windowShown: whether the window that holds the box is shown, as the
    // program last set it.
    TextBoxQt(const ControlLayout& layout, QWidget* parent, std::function<bool()> windowShown);
    void SetKeyPress(std::function<void(std::int16_t& keyAscii)> keyPress) {
        keyPress_ = std::move(keyPress);
    }

    std::string Text() const override;
    void SetText(std::string_view text) override;
    void SetFocus() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::function<bool()> windowShown_;
    std::function<void(std::int16_t&)> keyPress_;
};

}  // namespace lusaflex::platform::qt
