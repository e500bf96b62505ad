#pragma once
// The forms runtime's services to the program as a whole.
#include <string>

namespace lusaflex::platform {

class Application {
  public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() = default;

    // True when another instance of the program was already running at start.
    virtual bool PrevInstance() const = 0;
    virtual void ChangeDirectory(const std::string& dir) = 0;
    // Runs the window events that are waiting, then returns.
    virtual void DoEvents() = 0;
    // Ends the program: no handler of it runs afterwards.
    virtual void End() = 0;
};

}  // namespace lusaflex::platform
