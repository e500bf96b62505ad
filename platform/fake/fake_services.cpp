#include "platform/fake/fake_services.h"

#include <cmath>
#include <utility>

namespace lusaflex::platform::fake {

void FakeClipboard::Clear() {
    Record("Clear");
    text.clear();
}

void FakeClipboard::PutText(std::string newText) {
    text = std::move(newText);
    NotifyChange();
}

void FakeClipboard::NotifyChange() {
    // A copy: the listener may replace itself.
    if (auto listener = onChange) listener();
}

std::string FakeClipboard::GetText() {
    Record("GetText");
    return text;
}

std::string FakeClipboard::GetSelectionText() {
    Record("GetSelectionText");
    return hasSelection ? selection : std::string();
}

float FakeClock::SecondsSinceMidnight() {
    Record("Read");
    if (!readings.empty()) {
        last = readings.front();
        readings.pop_front();
    } else {
        last = std::fmod(last + step, kSecondsPerDay);
    }
    return last;
}

void FakeClock::Rest(float) { Record("Rest"); }

Twips FakeScreen::Width() const {
    Check("Width");
    return width;
}

Twips FakeScreen::Height() const {
    Check("Height");
    return height;
}

std::int32_t FakeScreen::ColourDepth() const {
    Record("ColourDepth");
    return colourDepth;
}

bool FakeApplication::PrevInstance() const {
    Check("PrevInstance");
    return prevInstance;
}

void FakeApplication::ChangeDirectory(const std::string& dir) { Record("ChangeDirectory", dir); }

void FakeApplication::DoEvents() { Record("DoEvents"); }

void FakeApplication::End() {
    Record("End");
    ended = true;
}

std::int16_t FakeDialogs::MsgBox(std::string_view prompt, std::int16_t buttons,
                                 std::string_view title) {
    Record("MsgBox");
    boxes.push_back(Box{std::string(prompt), buttons, std::string(title)});
    if (answers.empty()) return defaultAnswer;
    const std::int16_t answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeDialogs::Beep() { Record("Beep"); }

void FakeLauncher::OpenDocument(std::string_view fileName) { Record("OpenDocument", fileName); }

bool FakeLauncher::CreateDesktopShortcut(std::string_view name) {
    Record("CreateDesktopShortcut", name);
    return true;
}

}  // namespace lusaflex::platform::fake
