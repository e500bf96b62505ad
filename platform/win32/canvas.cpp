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
    : scale_(scale), font_(font), back_(back), fore_(fore) {
    dc_ = CreateCompatibleDC(nullptr);
    if (font_) oldFont_ = SelectObject(dc_, font_);
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    lineHeight_ = scale_.TwipsY(metrics.tmHeight + metrics.tmExternalLeading);
    Resize(1, 1);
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

void Canvas::Clear() { Fill(dc_, RECT{0, 0, width_, height_}, back_); }

void Canvas::Print(std::string_view utf8, platform::PrintCursor& cursor) {
    SetTextColor(dc_, fore_);
    cursor.Print(
        utf8, lineHeight_, [&](platform::Twips x, platform::Twips y, std::string_view run) {
            if (run.empty()) return;
            const std::wstring text = Widen(run);
            TextOutW(dc_, scale_.X(x), scale_.Y(y), text.c_str(), static_cast<int>(text.size()));
        });
    GdiFlush();
}

void Canvas::FillBox(platform::Twips x1, platform::Twips y1, platform::Twips x2, platform::Twips y2,
                     platform::Colour colour) {
    int left = scale_.X(x1), right = scale_.X(x2);
    int top = scale_.Y(y1), bottom = scale_.Y(y2);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // Both corners belong to the box.
    Fill(dc_, RECT{left, top, right + 1, bottom + 1}, colour);
}

void Canvas::PaintTo(HDC target, const RECT& area) const {
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_,
           area.left, area.top, SRCCOPY);
}

platform::Colour Canvas::ColourAt(int x, int y) const {
    return static_cast<platform::Colour>(GetPixel(dc_, x, y));
}

}  // namespace lusaflex::platform::win32
