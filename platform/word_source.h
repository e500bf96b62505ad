#pragma once
// Where a requested capture gets its word: the word the user points at,
// however this desktop can have it (selected and copied by synthetic input, or
// read from the selection the user made).
#include <cstdint>
#include <string>

namespace lusaflex::platform {

// Where the word stands once its fetch has begun.
enum class FetchStart : std::uint8_t {
    // Read already: Text() has it.
    WordRead,
    // The application under the pointer was asked for it and answers when it
    // takes the input; the source reports the word's arrival (its back end
    // hands it on as MainWindowEvents::OnCaptureWordArrived). Our window must
    // not take the foreground before then, or the input goes with it.
    AwaitingApplication,
    // Handed to our window only once it has the focus again.
    AwaitingWindow,
};

class WordSource {
  public:
    WordSource() = default;
    WordSource(const WordSource&) = delete;
    WordSource& operator=(const WordSource&) = delete;
    virtual ~WordSource() = default;

    // Begins getting the word; it may arrive later. Throws PlatformError when
    // it cannot begin, after undoing what it did to other applications.
    virtual FetchStart BeginFetch() = 0;
    // The text once it has arrived (UTF-8), "" until then. Throws
    // PlatformError when it cannot be read now.
    virtual std::string Text() = 0;
    // True when getting the word types into the application under the
    // pointer, which a terminal emulator must never receive.
    virtual bool TypesIntoApplication() const = 0;
};

}  // namespace lusaflex::platform
