// The composed program under hostile input: huge, blank, binary and foreign
// texts typed or captured, floods of events, companions that fail every call.
// It never crashes, a huge entry reads no more index records than a 21-character
// word may, and afterwards a normal lookup still shows the right conjugation.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/dictionary_writer.h"
#include "engine/index_file.h"
#include "engine/tests/temp_dir.h"
#include "platform/fake/fake_desktop.h"
#include "ui/program.h"

namespace lusaflex::ui {
namespace {

namespace fs = std::filesystem;

const std::string kNotFound = "Palavra não encontrada!\nVerifique grafia, plurais ou derivações.\n";

// fazer and enough other verbs that the search takes several steps.
std::vector<engine::PlainEntry> Entries() {
    std::vector<engine::PlainEntry> entries = {
        {"fazer xmi xp faço fazes faz fazemos fazeis fazem xpp fiz fizeste fez fizemos fizestes "
         "fizeram",
         {"fizemos", "faço"}},
        // 24 two-byte letters: the 21 of its key take 42 bytes.
        {"çççççççççççççççççççççççç xp ç", {}}};
    for (const char a : std::string("bcdlmnprstv")) {
        for (const char b : std::string("aeiou")) {
            const std::string verb = std::string(1, a) + b + "rar";
            entries.push_back({verb + " xmi xp " + verb.substr(0, 3) + "o", {}});
        }
    }
    return entries;
}

class HostileInputTest : public ::testing::Test {
  protected:
    HostileInputTest() {
        engine::WriteDictionary(Entries(), dir_.string());
        desktop.Connect(program.events());
    }

    void Start() {
        program.events().OnLoad();
        ASSERT_NE(program.dictionary().index(), nullptr);
        fazer_ = Typed("fazer");
        ASSERT_NE(fazer_.find("fizemos"), std::string::npos) << fazer_;
        cedillas_ = Typed(Cedillas(21));
        ASSERT_NE(cedillas_.find("Presente"), std::string::npos) << cedillas_;
    }
    std::string Pane() const { return desktop.resultPane.PrintedText(); }
    // fazer's pane for its form fizemos: the form line under the title.
    std::string Fizemos() const {
        return "Verbo conjugado: FAZER\nfizemos: pretérito perfeito do indicativo,\nnós\n" +
               fazer_.substr(fazer_.find('\n') + 1);
    }
    std::string Typed(const std::string& text) {
        desktop.searchEntry.SetText(text);
        program.events().OnSearchEntryKey(kEnterKey);
        return Pane();
    }
    std::string Captured(const std::string& text) {
        program.events().OnCaptureRequested(desktop.wordSource);
        desktop.wordSource.text = text;
        program.events().OnCaptureTimer();
        return Pane();
    }
    std::uint64_t Reads() { return program.dictionary().index()->reads(); }
    // The most records a binary search over this index may read.
    std::uint64_t MostReads() {
        return static_cast<std::uint64_t>(
                   std::floor(std::log2(program.dictionary().index()->RecordCount()))) +
               1;
    }

    // Declared first, so it is removed only after the program has closed the
    // dictionary files (Windows refuses to delete open files).
    engine::testing::TempDir tempDir_;
    const fs::path& dir_ = tempDir_.path();
    platform::fake::FakeDesktop desktop;
    Program program{desktop.controls(), desktop.services(),
                    MakeProgramOptions(dir_, Desktop::Windows, {})};
    static std::string Cedillas(int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += "ç";
        return text;
    }

    std::string fazer_;     // the pane a normal lookup of fazer shows
    std::string cedillas_;  // and of the verb of 24 "ç"
};

// Nothing: fewer than two characters once trimmed, and no key: the pane is left alone.
enum class Shows { Nothing, NotFound, Fazer, Cedillas };

struct Hostile {
    const char* what;
    std::string text;
    Shows shows;
};

std::vector<Hostile> HostileTexts() {
    using namespace std::string_literals;
    return {
        {"several megabytes after a verb", "fazer " + std::string(4u << 20, 'z'), Shows::NotFound},
        {"megabytes of invalid UTF-8", std::string(2u << 20, '\xFF'), Shows::NotFound},
        {"NUL bytes inside a verb", "fa\0zer\0"s, Shows::NotFound},
        {"only NUL bytes", std::string(5, '\0'), Shows::NotFound},
        // Blanks far behind a verb are outer blanks; a word after them makes them inner ones.
        {"a verb within megabytes of blanks",
         std::string(1u << 20, ' ') + "FAZER" + std::string(1u << 20, ' '), Shows::Fazer},
        {"a verb, blanks, then a word far behind", "fazer" + std::string(200, ' ') + "x",
         Shows::NotFound},
        {"capitals of two bytes each, a megabyte of them",
         [] {
             std::string text;
             for (int i = 0; i < (1 << 19); ++i) text += "Ç";
             return text;
         }(),
         Shows::Cedillas},
        {"only blanks, a megabyte of them", std::string(1u << 20, ' '), Shows::Nothing},
        {"one letter among blanks", "    a     ", Shows::Nothing},
        {"a 10,000-character line", std::string(10000, 'a') + "\r\n", Shows::NotFound},
        {"a verb and line breaks", "fazer\r\nfazer\r\n", Shows::NotFound},
        {"Greek", "γράφω", Shows::NotFound},
        {"Cyrillic", "писать", Shows::NotFound},
        {"CJK", "書く", Shows::NotFound},
        {"emoji", "😀🙂👍", Shows::NotFound},
        {"one emoji", " 😀 ", Shows::Nothing},
        {"invalid UTF-8", "\xC3\x28\xA0\xA1\xFF\xFE", Shows::NotFound},
        {"a sequence cut short", "faz\xE7", Shows::NotFound},
        {"overlong and surrogate encodings", "\xC0\xAF\xE0\x80\xAF\xED\xA0\x80", Shows::NotFound},
    };
}

TEST_F(HostileInputTest, HostileWordsTypedOrCapturedCostOneSearchAndLeaveTheProgramWorking) {
    Start();
    for (const Hostile& h : HostileTexts()) {
        SCOPED_TRACE(h.what);
        for (const bool captured : {false, true}) {
            SCOPED_TRACE(captured ? "captured" : "typed");
            Typed("fazer");
            const std::uint64_t before = Reads();
            const std::string shown = captured ? Captured(h.text) : Typed(h.text);
            EXPECT_EQ(shown, h.shows == Shows::NotFound   ? kNotFound
                             : h.shows == Shows::Cedillas ? cedillas_
                                                          : fazer_);
            if (h.shows == Shows::Nothing) {
                // A single character is searched, for it may be a key ("é");
                // blanks alone are not.
                if (h.text.find_first_not_of(' ') == std::string::npos) {
                    EXPECT_EQ(Reads(), before);
                } else {
                    EXPECT_LE(Reads(), before + MostReads());
                }
            } else {
                EXPECT_GE(Reads(), before + 1);
                EXPECT_LE(Reads(), before + MostReads());
            }
            EXPECT_EQ(desktop.searchEntry.Text(), h.text)
                << "the entry keeps what was typed or copied";
            EXPECT_FALSE(program.state().capture.capturePending);
            EXPECT_EQ(Typed("fazer"), fazer_);
        }
    }
}

TEST_F(HostileInputTest, AFloodOfGesturesTicksAndKeysEndsWithTheProgramResponsive) {
    Start();
    const std::vector<Hostile> texts = HostileTexts();
    platform::fake::FakeWordSource selection(desktop.log, false);
    std::mt19937 random(20261212);
    for (int step = 0; step < 5000; ++step) {
        switch (random() % 5) {
            case 0:
                switch (random() % 3) {
                    case 0:
                        program.events().OnCaptureRequested(desktop.wordSource);
                        break;
                    case 1:
                        program.events().OnCaptureRequested(selection);
                        break;
                    default:
                        program.events().OnNonCapturePress();
                }
                break;
            case 1: {
                // Small texts only: a flood of megabytes would test the fakes' log, not the
                // program.
                const std::string text = texts[random() % texts.size()].text.substr(0, 64);
                (random() % 2 == 0 ? desktop.wordSource.text : selection.text) = text;
                break;
            }
            case 2:
            case 3:
                program.events().OnCaptureTimer();
                break;
            default: {
                program.events().OnSearchEntryKey(
                    random() % 2 == 0 ? kEnterKey : static_cast<char32_t>(random() % 256));
            }
        }
        if (step % 500 == 0) desktop.log.Clear();
    }
    EXPECT_FALSE(program.mainWindow().capture().captureBusy);
    EXPECT_EQ(Captured("fazer "), fazer_);
    EXPECT_FALSE(program.state().capture.capturePending);
    EXPECT_EQ(Typed("fizemos"), Fizemos());
}

TEST_F(HostileInputTest, CompanionsAndServicesThatFailEveryCallNeverStopTheProgram) {
    for (const char* method : {"IconFile", "IconTip", "ShowTrayIcon", "RemoveTrayIcon"})
        desktop.trayIcon.FailOn(method);
    for (const char* method : {"Start", "Stop"}) desktop.captureTrigger.FailOn(method);
    for (const char* method : {"BeginFetch", "Text"}) desktop.wordSource.FailOn(method);
    desktop.dialogs.answers = {platform::vbYes};
    Start();
    EXPECT_TRUE(desktop.form.visible);

    // A capture whose every step fails: stopped trigger (itself failing), beep.
    program.events().OnCaptureRequested(desktop.wordSource);
    EXPECT_EQ(desktop.log.Count("Dialogs.Beep"), 1);
    program.events().OnCaptureTimer();
    program.events().OnTrayIconActivated();
    program.events().OnTrayIconMenu();
    program.events().OnMenuCommand(MenuCommand::CaptureToggle);
    desktop.form.SetWindowState(platform::kMinimized);
    program.events().OnMenuCommand(MenuCommand::Show);
    EXPECT_TRUE(desktop.form.visible);
    EXPECT_EQ(Typed("fazer"), fazer_);

    // The source heals: the pick-up works again once a capture succeeds.
    for (const char* method : {"Start", "Stop"}) desktop.captureTrigger.Heal(method);
    for (const char* method : {"BeginFetch", "Text"}) desktop.wordSource.Heal(method);
    EXPECT_EQ(Captured("fizemos"), Fizemos());

    program.events().OnCloseRequest(CloseReason::User);
    program.events().OnMenuCommand(MenuCommand::Quit);
    EXPECT_TRUE(desktop.app.ended);
}

}  // namespace
}  // namespace lusaflex::ui
