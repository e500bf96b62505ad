#pragma once
// Fonts of a form description, made at a monitor's resolution. A face the
// system lacks is replaced by the nearest one it has of the same family; so is
// a bitmap face away from the 96 DPI it was drawn for, where it has no glyphs
// of the size asked and would come out small or stretched.
#include "platform/win32/win32_api.h"

#include "platform/layout.h"
#include "platform/win32/pixel_scale.h"

namespace lusaflex::platform::win32 {

// Western (ANSI) character set, weight 700 when bold. The caller owns the font.
// sharp: glyphs without antialiasing, so that text printed again in another
// colour covers the first print entirely.
HFONT CreateLayoutFont(const platform::FontSpec& font, const PixelScale& scale, bool sharp = false);

// The font of one of a form's controls: its own or the form's. The picture
// boxes' captions are reprinted in place on hover, so their font is sharp.
HFONT CreateControlFont(const platform::FormLayout& form, const platform::ControlLayout& control,
                        const PixelScale& scale);

// The face asked for, or the first substitute that is installed (scalable,
// when the face asked for is a bitmap face and dpi is not 96).
std::wstring AvailableFace(const std::string& face, int dpi = 96);
bool FaceInstalled(const std::wstring& face);
bool BitmapFace(const std::wstring& face);

}  // namespace lusaflex::platform::win32
