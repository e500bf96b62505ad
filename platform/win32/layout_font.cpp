/*
 * Picks the face for a layout font by asking GDI whether a face is installed and whether it is a
 * raster face, then creates the HFONT at a monitor's vertical DPI. AvailableFace keeps the face
 * asked for when it is usable at that DPI. Otherwise it tries the substitutes listed under that
 * exact name, in order, and failing those passes the name on to the font mapper.
 */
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
    // Tried in order; the first one that is installed and usable at the DPI wins.
    std::array<const wchar_t*, 3> candidates;
};
constexpr std::array kSubstitutes{
    Substitutes{"MS Serif", {L"Times New Roman", L"Liberation Serif", L"DejaVu Serif"}},
    Substitutes{"MS Sans Serif", {L"Microsoft Sans Serif", L"Tahoma", L"Liberation Sans"}},
    Substitutes{"Arial", {L"Liberation Sans", L"DejaVu Sans", L"Tahoma"}},
};

constexpr int kDesignDpi = 96;  // the resolution bitmap faces are drawn for

struct Found {
    bool any = false;
    bool bitmap = false;
};

// Returning 0 stops the enumeration after the first font reported, so bitmap describes that font
// only.
int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM found) {
    auto& face = *reinterpret_cast<Found*>(found);
    face.any = true;
    face.bitmap = (type & RASTER_FONTTYPE) != 0;
    return 0;
}

Found FindFace(const std::wstring& face) {
    Found found;
    // LF_FACESIZE counts the terminating null, so a name of that length or longer cannot be asked
    // for and counts as not installed; the zeroed query supplies the terminator after the copy.
    if (face.empty() || face.size() >= LF_FACESIZE) return found;
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    face.copy(query.lfFaceName, face.size());
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &query, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

}  // namespace

bool FaceInstalled(const std::wstring& face) { return FindFace(face).any; }
bool BitmapFace(const std::wstring& face) { return FindFace(face).bitmap; }

std::wstring AvailableFace(const std::string& face, int dpi) {
    const std::wstring wide = Widen(face);
    const Found asked = FindFace(wide);
    // Example: a raster face asked for at 144 DPI is rejected and its first listed substitute is
    // tried, while at 96 DPI the same face is kept.
    const bool scalableOnly = dpi != kDesignDpi;
    if (asked.any && !(scalableOnly && asked.bitmap)) return wide;
    for (const auto& entry : kSubstitutes) {
        if (entry.face != face) continue;
        for (const wchar_t* candidate : entry.candidates) {
            const Found found = FindFace(candidate);
            if (found.any && !(scalableOnly && found.bitmap)) return candidate;
        }
    }
    return wide;  // the font mapper picks its own nearest match
}

HFONT CreateLayoutFont(const platform::FontSpec& font, const PixelScale& scale, bool sharp) {
    // A negative height asks for the character height in pixels rather than the cell height; 8
    // points at 96 DPI gives 8 × 96 / 72 ≈ 10.67, rounded to 11, so -11.
    const int height = -static_cast<int>(std::lround(font.points * scale.DpiY() / 72.0));
    const std::wstring face = AvailableFace(font.name, scale.DpiY());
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
