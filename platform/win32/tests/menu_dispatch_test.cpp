#include "platform/menu_dispatch.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/form1_layout.h"

namespace lusaflex::win32 {
namespace {

using platform::Twips;

// Records which handler ran, with its index; every other handler is unexpected.
class Recorder final : public platform::Form1Events {
public:
    std::string called;

#define LUSAFLEX_UNEXPECTED(sig) \
    void sig override { called += "unexpected;"; }
    LUSAFLEX_UNEXPECTED(Form_Load())
    LUSAFLEX_UNEXPECTED(Form_Resize())
    LUSAFLEX_UNEXPECTED(Form_QueryUnload(std::int16_t&, std::int16_t))
    LUSAFLEX_UNEXPECTED(Form_Terminate())
    LUSAFLEX_UNEXPECTED(Text1_KeyPress(std::int16_t&))
    LUSAFLEX_UNEXPECTED(Picture1_MouseDown(std::int16_t, std::int16_t, Twips, Twips))
    LUSAFLEX_UNEXPECTED(Picture1_MouseMove(std::int16_t, std::int16_t, Twips, Twips))
    LUSAFLEX_UNEXPECTED(Picture2_MouseMove(std::int16_t, std::int16_t, Twips, Twips))
    LUSAFLEX_UNEXPECTED(Picture2_MouseDown(std::int16_t, std::int16_t, Twips, Twips))
    LUSAFLEX_UNEXPECTED(Picture2_Click())
    LUSAFLEX_UNEXPECTED(Picture3_MouseMove(std::int16_t, std::int16_t, Twips, Twips))
    LUSAFLEX_UNEXPECTED(Picture4_MouseMove(std::int16_t, std::int16_t, Twips, Twips))
    LUSAFLEX_UNEXPECTED(Picture5_MouseMove(std::int16_t, std::int16_t, Twips, Twips))
    LUSAFLEX_UNEXPECTED(Picture3_Click())
    LUSAFLEX_UNEXPECTED(Picture4_Click())
    LUSAFLEX_UNEXPECTED(Picture5_Click())
    LUSAFLEX_UNEXPECTED(VScroll1_Change())
    LUSAFLEX_UNEXPECTED(VScroll1_Scroll())
    LUSAFLEX_UNEXPECTED(Timer1_Timer())
    LUSAFLEX_UNEXPECTED(hook20001_InputMessage(std::int32_t, std::int32_t, std::int32_t, std::int32_t))
    LUSAFLEX_UNEXPECTED(Icone1_TrayActivate())
    LUSAFLEX_UNEXPECTED(Icone1_TrayMenu())
#undef LUSAFLEX_UNEXPECTED

    void informa_Click(std::int16_t i) override { called += "informa " + std::to_string(i); }
    void shortcurt_Click() override { called += "shortcurt"; }
    void show_Click(std::int16_t i) override { called += "show " + std::to_string(i); }
    void insthtm_Click(std::int16_t i) override { called += "insthtm " + std::to_string(i); }
    void instxt_Click(std::int16_t i) override { called += "instxt " + std::to_string(i); }
    void atal_Click(std::int16_t i) override { called += "atal " + std::to_string(i); }
    void encerra_Click(std::int16_t i) override { called += "encerra " + std::to_string(i); }
};

TEST(MenuDispatch, EveryItemOfBothMenusReachesItsOwnHandlerWithItsIndex) {
    int items = 0;
    for (const auto& menu : ui::Form1Layout().menus) {
        for (const auto& item : menu.items) {
            SCOPED_TRACE(item.name);
            Recorder recorder;
            EXPECT_TRUE(platform::ClickMenuItem(recorder, item.name, item.index));
            const std::string expected =
                item.index ? item.name + " " + std::to_string(*item.index) : item.name;
            EXPECT_EQ(recorder.called, expected);
            ++items;
        }
    }
    EXPECT_EQ(items, 7);
}

TEST(MenuDispatch, AnItemWithoutAHandlerRunsNothing) {
    Recorder recorder;
    EXPECT_FALSE(platform::ClickMenuItem(recorder, "sobre", std::nullopt));
    EXPECT_EQ(recorder.called, "");
}

}  // namespace
}  // namespace lusaflex::win32
