#include "platform/win32/utf16.h"

#include <gtest/gtest.h>

namespace lusaflex::platform::win32 {
namespace {

TEST(Utf16, AccentsAndCharactersBeyondTheBasicPlaneSurviveTheRoundTrip) {
    const struct {
        const char* utf8;
        std::wstring utf16;
    } cases[] = {
        {"", L""},
        {"Pretérito", L"Pret\u00E9rito"},
        {"BOTÃO DIREITO", L"BOT\u00C3O DIREITO"},
        {"\xF0\x9F\x93\x96 livro", L"\xD83D\xDCD6 livro"},  // a surrogate pair
        {"a\r\nb", L"a\r\nb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Widen(c.utf8), c.utf16);
        EXPECT_EQ(Narrow(c.utf16), c.utf8);
    }
}

}  // namespace
}  // namespace lusaflex::platform::win32
