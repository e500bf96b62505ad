// Where a Wayland capture's word comes from when data-control has none: the
// X11 side's PRIMARY, else the clipboard. Data-control itself is read from a
// real compositor in app/linux/wayland_tests.
#include "platform/wayland/selection_word_source.h"

#include <gtest/gtest.h>

#include "platform/fake/call_log.h"
#include "platform/fake/fake_services.h"

namespace lusaflex::platform::wayland {
namespace {

using Origin = SelectionWordSource::Origin;

TEST(SelectionWordSource, WithoutDataControlTakesXWaylandsPrimaryElseTheClipboard) {
    fake::CallLog log;
    fake::FakeClipboard clipboard(log);
    // No compositor answers here, as on a desktop without data-control.
    SelectionWordSource source(clipboard, "/nonexistent/wayland-0");
    EXPECT_FALSE(source.TypesIntoApplication());

    clipboard.hasSelection = true;
    clipboard.selection = "partimos amanhã";
    clipboard.text = "copiado antes";
    EXPECT_EQ(source.BeginFetch(), FetchStart::WordRead);
    EXPECT_EQ(source.origin(), Origin::XWaylandPrimary);
    EXPECT_EQ(source.Text(), "partimos amanhã");

    // Nothing selected: the clipboard, as it is when the pick-up reads it
    // once the window is back.
    clipboard.selection.clear();
    EXPECT_EQ(source.BeginFetch(), FetchStart::AwaitingWindow);
    EXPECT_EQ(source.origin(), Origin::Clipboard);
    EXPECT_EQ(source.Text(), "copiado antes");
    clipboard.text = "cantávamos";
    EXPECT_EQ(source.Text(), "cantávamos");

    // A PRIMARY that cannot be read counts as none.
    clipboard.selection = "partimos";
    clipboard.FailOn("GetSelectionText");
    EXPECT_EQ(source.BeginFetch(), FetchStart::AwaitingWindow);
    EXPECT_EQ(source.origin(), Origin::Clipboard);
}

}  // namespace
}  // namespace lusaflex::platform::wayland
