#include "platform/win32/canvas.h"

#include <algorithm>
#include <utility>

#include "platform/win32/utf16.h"

namespace lusaflex::platform::win32 {
namespace {

HBITMAP NewBitmap(HDC dc, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = std::max(width, 1);
    info.bmiHeader.biHeight = -std::max(height, 1);  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

void Fill(HDC dc, const RECT& area, platform::Colour colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

}  // namespace

Canvas::Canvas(const PixelScale& scale, HFONT font, platform::Colour back, platform::Colour fore)
    : scale_(scale), back_(back), fore_(fore) {
    dc_ = CreateCompatibleDC(nullptr);
    SelectFont(font);
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    Resize(1, 1);
}

void Canvas::SelectFont(HFONT font) {
    font_ = font;
    if (font_) {
        HGDIOBJ previous = SelectObject(dc_, font_);
        if (!oldFont_) oldFont_ = previous;
    }
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    lineHeight_ = scale_.TwipsY(metrics.tmHeight + metrics.tmExternalLeading);
}

Canvas::~Canvas() {
    if (oldFont_) SelectObject(dc_, oldFont_);
    if (oldBitmap_) SelectObject(dc_, oldBitmap_);
    if (bitmap_) DeleteObject(bitmap_);
    DeleteDC(dc_);
}

void Canvas::Resize(int widthPx, int heightPx) {
    widthPx = std::max(widthPx, 1);
    heightPx = std::max(heightPx, 1);
    if (bitmap_ && widthPx == width_ && heightPx == height_) return;
    HBITMAP fresh = NewBitmap(dc_, widthPx, heightPx);
    if (!fresh) return;  // keep the old bitmap rather than lose the drawing
    HDC scratch = CreateCompatibleDC(dc_);
    HGDIOBJ oldScratch = SelectObject(scratch, fresh);
    Fill(scratch, RECT{0, 0, widthPx, heightPx}, back_);
    if (bitmap_)
        BitBlt(scratch, 0, 0, std::min(width_, widthPx), std::min(height_, heightPx), dc_, 0, 0,
               SRCCOPY);
    SelectObject(scratch, oldScratch);
    DeleteDC(scratch);

    HGDIOBJ previous = SelectObject(dc_, fresh);
    if (!oldBitmap_) oldBitmap_ = previous;
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = fresh;
    width_ = widthPx;
    height_ = heightPx;
}

void Canvas::Rescale(HFONT font, int widthPx, int heightPx) {
    SelectFont(font);
    Resize(widthPx, heightPx);
    Fill(dc_, RECT{0, 0, width_, height_}, back_);
    for (const Drawn& step : drawn_) Draw(step);
    GdiFlush();
}

void Canvas::Clear() {
    Fill(dc_, RECT{0, 0, width_, height_}, back_);
    drawn_.clear();
}

void Canvas::Draw(const Drawn& step) {
    if (!step.text.empty()) {
        SetTextColor(dc_, step.colour);
        TextOutW(dc_, scale_.X(step.x1), scale_.Y(step.y1), step.text.c_str(),
                 static_cast<int>(step.text.size()));
        return;
    }
    int left = scale_.X(step.x1), right = scale_.X(step.x2);
    int top = scale_.Y(step.y1), bottom = scale_.Y(step.y2);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // Both corners belong to the box.
    Fill(dc_, RECT{left, top, right + 1, bottom + 1}, step.colour);
}

void Canvas::Print(std::string_view utf8, platform::PrintCursor& cursor) {
    cursor.Print(utf8, lineHeight_,
                 [&](platform::Twips x, platform::Twips y, std::string_view run) {
                     if (run.empty()) return;
                     Drawn step{x, y, x, y, fore_, Widen(run)};
                     Draw(step);
                     // The same text printed again at the same place covers the first
                     // print (the captions' hover): only the last is kept, so that
                     // the steps do not grow with every pass of the pointer.
                     std::erase_if(drawn_, [&](const Drawn& earlier) {
                         return earlier.text == step.text && earlier.x1 == x && earlier.y1 == y;
                     });
                     drawn_.push_back(std::move(step));
                 });
    GdiFlush();
}

platform::Twips Canvas::TextWidth(std::string_view utf8) const {
    const std::wstring text = Widen(utf8);
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return scale_.TwipsX(size.cx);
}

void Canvas::FillBox(platform::Twips x1, platform::Twips y1, platform::Twips x2, platform::Twips y2,
                     platform::Colour colour) {
    Drawn step{x1, y1, x2, y2, colour, {}};
    Draw(step);
    drawn_.push_back(std::move(step));
}

void Canvas::PaintTo(HDC target, const RECT& area) const {
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_,
           area.left, area.top, SRCCOPY);
}

platform::Colour Canvas::ColourAt(int x, int y) const {
    return static_cast<platform::Colour>(GetPixel(dc_, x, y));
}

}  // namespace lusaflex::platform::win32
