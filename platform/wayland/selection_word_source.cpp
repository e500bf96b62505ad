#include "platform/wayland/selection_word_source.h"

#include "platform/failure.h"

namespace lusaflex::platform::wayland {

namespace {

// A word and its surroundings, not a page: a longer selection is cut here,
// and its first word is what the capture takes.
constexpr std::size_t kSelectionBound = 4096;

}  // namespace

SelectionWordSource::SelectionWordSource(Clipboard& clipboard, std::string display)
    : clipboard_(clipboard), display_(std::move(display)) {}

FetchStart SelectionWordSource::BeginFetch() {
    text_.clear();
    origin_ = Origin::None;
    SelectionRead read =
        ReadPrimarySelection(display_, SelectionBounds{.maxBytes = kSelectionBound});
    if (read.outcome == SelectionOutcome::Text && !read.text.empty()) {
        text_ = std::move(read.text);
        origin_ = Origin::DataControl;
        return FetchStart::WordRead;
    }
    // No data-control here (GNOME), or nothing selected in it: XWayland's PRIMARY.
    Attempt([&] {
        if (clipboard_.HasSelection()) text_ = clipboard_.GetSelectionText();
    });
    if (!text_.empty()) {
        origin_ = Origin::XWaylandPrimary;
        return FetchStart::WordRead;
    }
    origin_ = Origin::Clipboard;
    return FetchStart::AwaitingWindow;
}

std::string SelectionWordSource::Text() {
    if (origin_ == Origin::Clipboard) return clipboard_.GetText();
    return text_;
}

}  // namespace lusaflex::platform::wayland
