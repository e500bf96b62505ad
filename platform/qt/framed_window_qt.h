#pragma once
// A top-level window without a title bar whose thin frame is drawn by the
// window itself, so that its outer size is the same with or without a window
// manager. Its controls live in client(), which has the form's background.
#include <QWidget>

#include "platform/layout.h"

namespace lusaflex::platform::qt {

class FramedWindowQt : public QWidget {
  public:
    FramedWindowQt(const FormLayout& layout, Qt::WindowFlags flags);

    QWidget& client() { return *client_; }
    int framePixels() const { return frame_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int frame_;
    QWidget* client_;
};

}  // namespace lusaflex::platform::qt
