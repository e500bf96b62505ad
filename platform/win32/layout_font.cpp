#include "platform/win32/layout_font.h"

#include <array>
#include <cmath>
#include <string_view>

#include "platform/win32/utf16.h"

namespace lusaflex::platform::win32 {
namespace {

// Wine ships none of the old serif raster faces; the layout's serif face then
// falls back to a serif face with the same metrics class, not to the sans default.
struct Substitutes {
    std::string_view face;
    std::array<const wchar_t*, 3> candidates;
};
constexpr std::array kSubstitutes{
    Substitutes{"MS Serif", {L"Times New Roman", L"Liberation Serif", L"DejaVu Serif"}},
    Substitutes{"MS Sans Serif", {L"Microsoft Sans Serif", L"Tahoma", L"Liberation Sans"}},
    Substitutes{"Arial", {L"Liberation Sans", L"DejaVu Sans", L"Tahoma"}},
};

int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

}  // namespace

bool FaceInstalled(const std::wstring& face) {
    if (face.empty() || face.size() >= LF_FACESIZE) return false;
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    face.copy(query.lfFaceName, face.size());
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &query, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

std::wstring AvailableFace(const std::string& face) {
    const std::wstring wide = Widen(face);
    if (FaceInstalled(wide)) return wide;
    for (const auto& entry : kSubstitutes) {
        if (entry.face != face) continue;
        for (const wchar_t* candidate : entry.candidates) {
            if (FaceInstalled(candidate)) return candidate;
        }
    }
    return wide;  // the font mapper picks its own nearest match
}

HFONT CreateLayoutFont(const platform::FontSpec& font, const PixelScale& scale, bool sharp) {
    const int height = -static_cast<int>(std::lround(font.points * scale.DpiY() / 72.0));
    const std::wstring face = AvailableFace(font.name);
    return CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       sharp ? NONANTIALIASED_QUALITY : DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

HFONT CreateControlFont(const platform::FormLayout& form, const platform::ControlLayout& control,
                        const PixelScale& scale) {
    return CreateLayoutFont(control.font.value_or(form.font), scale,
                            control.kind == platform::ControlKind::PictureBox);
}

}  // namespace lusaflex::platform::win32
