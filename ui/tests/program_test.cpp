// The composed program over a real dictionary: start-up opens it from the
// program's directory, and a typed or a captured word is looked up in it.
#include "ui/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/dictionary_writer.h"
#include "engine/tests/temp_dir.h"
#include "platform/fake/fake_desktop.h"

namespace lusaflex::ui {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary directory with a one-verb dictionary, a fake desktop wired to
// the program's events, and a program whose options point at that directory.
class ProgramTest : public ::testing::Test {
  protected:
    ProgramTest() {
        // This runs in the constructor body, after every member is built, so the program exists
        // before its files do. It only reaches them at OnLoad.
        engine::WriteDictionary({{"fazer xmi xp faço fazes faz fazemos fazeis fazem", {"fizemos"}}},
                                dir_.string());
        desktop.Connect(program.events());
    }

    std::string Pane() const { return desktop.resultPane.PrintedText(); }

    // Declared first, so it is removed only after the program has closed the
    // dictionary files (Windows refuses to delete open files).
    engine::testing::TempDir tempDir_;
    // Bound to tempDir_'s path, so tempDir_ must stay declared before program, which is built from
    // dir_.
    const fs::path& dir_ = tempDir_.path();
    platform::fake::FakeDesktop desktop;
    Program program{desktop.controls(), desktop.services(),
                    MakeProgramOptions(dir_, Desktop::Windows, {})};
};

TEST_F(ProgramTest, TypedWordIsFoundInTheDictionaryBesideTheProgram) {
    program.events().OnLoad();
    ASSERT_NE(program.dictionary().data(), nullptr);

    // Spaces on both sides and a capital still find the verb, through its listed form "fizemos".
    desktop.searchEntry.SetText("  Fizemos ");
    program.events().OnSearchEntryKey(kEnterKey);
    EXPECT_NE(Pane().find("faço"), std::string::npos) << Pane();

    desktop.searchEntry.SetText("xyzzy");
    program.events().OnSearchClicked();
    EXPECT_NE(Pane().find("Palavra não encontrada!"), std::string::npos) << Pane();
}

TEST_F(ProgramTest, CapturedWordIsLookedUpAtTheNextTick) {
    program.events().OnLoad();
    // The word is set only after the request. The lookup happens on the timer tick, which copies
    // the word into the entry and clears capturePending.
    program.events().OnCaptureRequested(desktop.wordSource);
    desktop.wordSource.text = "fazer ";  // what the other application copied
    program.events().OnCaptureTimer();
    EXPECT_EQ(desktop.searchEntry.Text(), "fazer ");
    EXPECT_NE(Pane().find("fazemos"), std::string::npos) << Pane();
    EXPECT_FALSE(program.state().capture.capturePending);
}

TEST_F(ProgramTest, DamagedOrMissingFilesNeverStopStartUpOrALookup) {
    struct Row {
        const char* what;
        void (*damage)(const fs::path&);
    };
    // Each row damages its own fresh copy in a subdirectory named by the row, with its own desktop
    // and program, so no row sees another's files.
    const Row rows[] = {
        {"no dictionary at all",
         [](const fs::path& d) {
             fs::remove(d / "pldef");
             fs::remove(d / "lsfbase");
         }},
        {"data file missing", [](const fs::path& d) { fs::remove(d / "lsfbase"); }},
        {"index is a directory",
         [](const fs::path& d) {
             fs::remove(d / "pldef");
             fs::create_directory(d / "pldef");
         }},
        {"data file cut short", [](const fs::path& d) { fs::resize_file(d / "lsfbase", 3); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path dir = dir_ / row.what;
        fs::create_directories(dir);
        engine::WriteDictionary({{"fazer xmi xp faço fazes faz fazemos fazeis fazem", {}}},
                                dir.string());
        row.damage(dir);
        platform::fake::FakeDesktop d;
        Program p(d.controls(), d.services(), MakeProgramOptions(dir, Desktop::Windows, {}));
        d.Connect(p.events());

        p.events().OnLoad();
        ASSERT_TRUE(d.form.visible);
        d.searchEntry.SetText("fazer");
        p.events().OnSearchEntryKey(kEnterKey);

        EXPECT_FALSE(d.resultPane.PrintedText().empty()) << "the pane always says something";
        // The pane holds some message, but never the verb's forms read from the damaged files.
        EXPECT_EQ(d.resultPane.PrintedText().find("faço"), std::string::npos);
    }
}

TEST(ProgramOptions, TheDictionaryLiesBesideTheProgramAndTheCommandLineNamesTheRequest) {
    struct Row {
        std::vector<std::string> arguments;
        StartRequest request;
    };
    // "--menu" anywhere asks for the menu. An unknown argument is passed over and leaves the
    // request as it was.
    const Row rows[] = {
        {{}, StartRequest::Show},
        {{"--menu"}, StartRequest::Menu},
        {{"--desconhecido", "--menu"}, StartRequest::Menu},
        {{"--desconhecido"}, StartRequest::Show},
    };
    for (const Row& row : rows) {
        const ProgramOptions options = MakeProgramOptions("dir", Desktop::Linux, row.arguments);
        EXPECT_EQ(options.request, row.request) << row.arguments.size();
        EXPECT_EQ(options.dictionaryDir, options.programDir);
        EXPECT_EQ(options.desktop, Desktop::Linux);
    }
}

TEST(ProgramOptions, AProgramDirectoryWithAccentsFindsItsDictionary) {
    engine::testing::TempDir tempDir;
    // Built from UTF-8, so the accented name reaches the file system intact. Utf8 turns it back
    // for comparing and for writing.
    const fs::path dir = tempDir.path() / PathFromUtf8("Conjugação");
    fs::create_directories(dir);
    EXPECT_TRUE(Utf8(dir).ends_with("Conjugação")) << Utf8(dir);
    engine::WriteDictionary({{"fazer xmi xp faço fazes faz", {}}}, Utf8(dir));
    {
        platform::fake::FakeDesktop desktop;
        Program program(desktop.controls(), desktop.services(),
                        MakeProgramOptions(dir, Desktop::Windows, {}));
        desktop.Connect(program.events());
        program.events().OnLoad();
        // Start-up's first step moves into the program's directory, named with its accents intact.
        EXPECT_EQ(desktop.log.calls().front(), "App.ChangeDirectory(" + Utf8(dir) + ")");
        desktop.searchEntry.SetText("fazer");
        program.events().OnSearchClicked();
        EXPECT_NE(desktop.resultPane.PrintedText().find("faço"), std::string::npos);
    }
}

}  // namespace
}  // namespace lusaflex::ui
