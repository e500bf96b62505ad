#pragma once
// The message box and the standard beep.
#include <cstdint>
#include <string_view>

namespace lusaflex::platform {

inline constexpr std::int16_t vbOKOnly = 0;  // an OK button, no icon: a notice
inline constexpr std::int16_t vbYesNo = 4;   // Yes and No buttons, no icon, Yes the default
inline constexpr std::int16_t vbOK = 1;
inline constexpr std::int16_t vbYes = 6;
inline constexpr std::int16_t vbNo = 7;

class Dialogs {
  public:
    Dialogs() = default;
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;
    virtual ~Dialogs() = default;

    // Modal message box; returns the button chosen (vbOK, vbYes, vbNo). Lines of the
    // prompt are separated by CR LF.
    virtual std::int16_t MsgBox(std::string_view prompt, std::int16_t buttons,
                                std::string_view title) = 0;
    virtual void Beep() = 0;
};

}  // namespace lusaflex::platform
