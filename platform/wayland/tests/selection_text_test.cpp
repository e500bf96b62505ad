#include "platform/wayland/selection_text.h"

#include <gtest/gtest.h>

namespace lusaflex::platform::wayland {
namespace {

TEST(ChooseTextType, PrefersUtf8AndRefusesWhatIsNoText) {
    struct Case {
        std::vector<std::string> offered;
        std::optional<std::string> chosen;
    };
    const Case cases[] = {
        {{"text/html", "text/plain", "text/plain;charset=utf-8"}, "text/plain;charset=utf-8"},
        // XWayland's bridge of an X11 selection names the types as X11 does.
        {{"TARGETS", "STRING", "UTF8_STRING"}, "UTF8_STRING"},
        {{"text/plain"}, "text/plain"},
        {{"image/png"}, std::nullopt},
        {{"text/uri-list", "x-special/gnome-copied-files"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseTextType(c.offered), c.chosen);
}

TEST(SelectionTextAsUtf8, KeepsUtf8MakesLatin1UnicodeAndDropsACutCharacter) {
    struct Case {
        std::string bytes, type;
        bool cut;
        std::string text;
    };
    const Case cases[] = {
        {"conjugação", "text/plain;charset=utf-8", false, "conjugação"},
        {"p\xE3o", "text/plain", false, "pão"},
        // A bound that fell between the two bytes of "ç".
        {"fa\xC3", "UTF8_STRING", true, "fa"},
        {"fa\xC3", "text/plain;charset=utf-8", true, "fa"},
        // Text said to be UTF-8 that is not: what is valid before the fault.
        {"andar\xFF\xFEmais", "UTF8_STRING", false, "andar"},
        {"", "text/plain", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SelectionTextAsUtf8(c.bytes, c.type, c.cut), c.text) << c.type;
    }
}

}  // namespace
}  // namespace lusaflex::platform::wayland
