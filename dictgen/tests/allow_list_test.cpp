/*
 * Tests LoadAllowList against small texts and against the shipped allow.txt. A "[motivo name]"
 * block needs a "descricao" line, and every verb, form and tense it lists gets the reason "name:
 * description". Each refused text must raise a DataError whose message gives the line number.
 */
#include "allow_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data_file.h"
#include "test_data.h"

namespace lusaflex::dictgen {
namespace {

namespace fs = std::filesystem;

// Every call writes the same file, named by the process id, so a returned path holds only the
// latest text and must be loaded before the next Write.
std::string Write(const std::string& text) {
    fs::path path =
        fs::temp_directory_path() / ("dictgen-allow-" + std::to_string(::getpid()) + ".txt");
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned.
    std::ofstream(path) << text;
    return path.string();
}

TEST(AllowList, EveryEntryCarriesItsReason) {
    auto list = LoadAllowList(
        Write("[motivo hiato]\ndescricao: acento no hiato\nverbos: heroizar\n"
              "[motivo outro]\ndescricao: outra razão\nformas: fregem\ntempos: imp\n"));
    EXPECT_EQ(list.reasonOfVerb.at("heroizar"), "hiato: acento no hiato");
    EXPECT_EQ(list.reasonOfForm.at("fregem"), "outro: outra razão");
    EXPECT_TRUE(list.reasonOfTense.count("imp"));
}

TEST(AllowList, RefusesEntriesWithoutReasonOrTwiceListed) {
    struct Bad {
        const char* text;
        const char* message;
    };
    for (const Bad& bad :
         {Bad{"[motivo x]\nformas: a\n", ":1: motivo sem descricao"},
          Bad{"formas: a\n", ":1: campo fora de um bloco"},
          Bad{"[motivo x]\ndescricao: d\nformas: a\nformas: a\n", ":4: já listado: a"},
          Bad{"[motivo x]\ndescricao: d\ntempos: futuro\n", ":3: tempo desconhecido"}}) {
        try {
            LoadAllowList(Write(bad.text));
            ADD_FAILURE() << bad.text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
        }
    }
}

TEST(AllowList, ShippedListLoads) { EXPECT_NO_THROW(LoadAllowList(DataDir() + "/allow.txt")); }

}  // namespace
}  // namespace lusaflex::dictgen
