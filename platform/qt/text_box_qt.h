#pragma once
// The single-line search entry: every typed key passes its handler first,
// which may keep the entry from taking it.
#include <QLineEdit>
#include <functional>

#include "platform/layout.h"
#include "platform/text_box.h"

namespace lusaflex::platform::qt {

class TextBoxQt final : public QLineEdit, public TextBox {
  public:
    // windowShown: whether the window that holds the box is shown, as the
    // program last set it.
    TextBoxQt(const ControlLayout& layout, QWidget* parent, std::function<bool()> windowShown);
    // keyTyped: returns whether the entry takes the typed key.
    void SetKeyTyped(std::function<bool(char32_t typed)> keyTyped) {
        keyTyped_ = std::move(keyTyped);
    }

    std::string Text() const override;
    void SetText(std::string_view text) override;
    void SetFocus() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::function<bool()> windowShown_;
    std::function<bool(char32_t)> keyTyped_;
};

}  // namespace lusaflex::platform::qt
