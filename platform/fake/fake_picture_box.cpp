/*
 * Records drawing on a picture box as a list of CanvasEvents instead of pixels. Cls resets the
 * PrintCursor and adds a marker event. Print lets the cursor split the text into runs at the
 * positions it computes, storing one Print event per run in the current colour. FillBox stores its
 * box. Queries look back to the last Cls marker, so Prints, Fills and PrintedText show what the
 * box would show now, while events keeps the whole history.
 */
#include "platform/fake/fake_picture_box.h"

#include <algorithm>

namespace lusaflex::platform::fake {

FakePictureBox::FakePictureBox(Twips width, Twips height, Twips top, Twips textHeight)
    : width_(width), height_(height), top_(top), textHeight_(textHeight) {}

void FakePictureBox::Cls() {
    cursor_ = {};
    // A default CanvasEvent has kind Cls, so this pushes the marker that SinceLastCls searches
    // for.
    events_.push_back(CanvasEvent{});
}

void FakePictureBox::Print(std::string_view text) {
    cursor_.Print(text, textHeight_, [this](Twips x, Twips y, std::string_view run) {
        CanvasEvent e;
        e.kind = CanvasEvent::Kind::Print;
        e.x = x;
        e.y = y;
        e.colour = foreColor_;
        e.text = run;
        events_.push_back(std::move(e));
    });
}

Twips FakePictureBox::TextWidth(std::string_view text) const {
    // Characters, not bytes: UTF-8 continuation bytes add nothing.
    const auto chars = std::count_if(text.begin(), text.end(), [](char c) {
        // For example, "ação" is six bytes but four characters, so its width is 4 × 90 = 360
        // twips.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<Twips>(chars) * kCharWidth;
}

void FakePictureBox::FillBox(Twips x1, Twips y1, Twips x2, Twips y2, Colour colour) {
    CanvasEvent e;
    e.kind = CanvasEvent::Kind::Fill;
    e.x = x1;
    e.y = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.colour = colour;
    events_.push_back(std::move(e));
}

std::vector<CanvasEvent> FakePictureBox::SinceLastCls(CanvasEvent::Kind kind) const {
    const auto isCls = [](const CanvasEvent& e) { return e.kind == CanvasEvent::Kind::Cls; };
    std::vector<CanvasEvent> out;
    // The reverse search finds the last Cls, and base() points just after it. With no Cls it
    // equals begin(), so every event counts.
    for (auto it = std::find_if(events_.rbegin(), events_.rend(), isCls).base();
         it != events_.end(); ++it) {
        if (it->kind == kind) out.push_back(*it);
    }
    return out;
}

std::vector<CanvasEvent> FakePictureBox::Prints() const {
    return SinceLastCls(CanvasEvent::Kind::Print);
}

std::vector<CanvasEvent> FakePictureBox::Fills() const {
    return SinceLastCls(CanvasEvent::Kind::Fill);
}

int FakePictureBox::ClsCount() const {
    // Counts every Cls in the whole history, including those before earlier prints, until
    // ClearEvents.
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [](const CanvasEvent& e) {
        return e.kind == CanvasEvent::Kind::Cls;
    }));
}

std::string FakePictureBox::PrintedText() const {
    std::string out;
    const std::vector<CanvasEvent> prints = Prints();
    for (std::size_t i = 0; i < prints.size(); ++i) {
        out += prints[i].text;
        // A run that continues the last one on its line is part of that line.
        const bool continued = i + 1 < prints.size() && prints[i + 1].y == prints[i].y &&
                               prints[i + 1].x > prints[i].x;
        // For example, runs at (0, 0) and (450, 0) join into one line, while a run at (0, 225)
        // starts the next line.
        if (!continued) out += "\n";
    }
    return out;
}

}  // namespace lusaflex::platform::fake
