/*
 * Describes the notice window: a 3510 by 225 twip strip with a sizable 60-twip frame, no title
 * bar, no taskbar button, no icon and no controls, showing white text on dark blue.
 */
#include "ui/notice_window_layout.h"

namespace lusaflex::ui {
namespace {

platform::FormLayout MakeNoticeWindow() {
    platform::FormLayout form;
    form.name = "NoticeWindow";
    form.clientWidth = 3510;
    form.clientHeight = 225;
    form.frame = platform::FrameStyle::Sizable;
    form.frameWidth = 60;
    form.titleBar = false;
    form.taskbarButton = false;
    form.backColour = platform::Rgb(0, 0, 64);
    form.foreColour = platform::Rgb(255, 255, 255);
    form.font = platform::FontSpec{"MS Sans Serif", 8.25f, true};
    form.hasIcon = false;
    return form;
}

}  // namespace

const platform::FormLayout& NoticeWindowLayout() {
    // The layout is built on the first call only, and the reference stays valid for the run.
    static const platform::FormLayout layout = MakeNoticeWindow();
    return layout;
}

}  // namespace lusaflex::ui
