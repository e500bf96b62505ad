#pragma once
// The program as a whole: its directory, the one-instance rule (a lock per
// user and display that a killed run does not leave stuck), events, the end.
#include <QLockFile>
#include <functional>
#include <memory>

#include "platform/application.h"

namespace lusaflex::platform::qt {

class ApplicationQt final : public Application {
  public:
    // Takes the instance lock at once: "already running" means at this start.
    // onEnd runs once when the program ends (the back end stops its events).
    ApplicationQt(const QString& lockPath, std::function<void()> onEnd);

    bool PrevInstance() const override { return previous_; }
    void ChangeDirectory(const std::string& dir) override;
    void DoEvents() override;
    void End() override;

    // The lock of this user's run on this display.
    static QString DefaultLockPath();

  private:
    std::unique_ptr<QLockFile> lock_;
    bool previous_;
    std::function<void()> onEnd_;
};

}  // namespace lusaflex::platform::qt
