/*
 * Checks JSON output: JsonString's escaping, and the object LookupJsonCommand writes for found,
 * shared, missing and damaged words. Each test builds the fixture dictionary in its own temporary
 * directory, and Json runs the command there, keeping the exit code and standard output and
 * dropping standard error.
 */
#include "tools/lookup_json.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/dictionary_writer.h"
#include "engine/tests/form_places_fixture.h"
#include "engine/tests/temp_dir.h"
#include "tools/commands.h"

namespace lusaflex::tools {
namespace {

using engine::testing::TempDir;

TEST(JsonString, EscapesWhatJsonMustAndKeepsTheRestAsUtf8) {
    // The NUL goes in as a one-character string, since a string built from the literal alone would
    // stop at it.
    const struct {
        std::string text;
        std::string json;
    } rows[] = {
        {"fizéssemos", "\"fizéssemos\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {std::string("\x01\x1f", 2) + std::string(1, '\0'), "\"\\u0001\\u001f\\u0000\""},
        {"«—»/", "\"«—»/\""},
        {"\xff", "\"\xEF\xBF\xBD\""},  // not UTF-8: the replacement character
    };
    for (const auto& row : rows) EXPECT_EQ(JsonString(row.text), row.json) << row.text;
}

class LookupJsonTest : public ::testing::Test {
  protected:
    // This runs for each test, so each test starts from the fixture entries and may overwrite
    // files in its own directory.
    LookupJsonTest() { engine::WriteDictionary(engine::testing::FormPlacesEntries(), Dir()); }
    std::string Dir() const { return dir.path().string(); }
    std::pair<int, std::string> Json(const std::string& word) {
        std::ostringstream out, err;
        const int code = LookupJsonCommand(Dir(), word, out, err);
        return {code, out.str()};
    }

    TempDir dir;
};

TEST_F(LookupJsonTest, AFoundWordGivesItsVerbPlacesAndConjugation) {
    // Exact match: the capitalised input comes back lowercased, both persons sharing the form are
    // matches, conjugation holds just their tense, and a newline ends the object.
    EXPECT_EQ(Json("Diria"),
              (std::pair<int, std::string>{
                  0,
                  "{\"word\": \"diria\", \"verb\": \"dizer\", \"others\": [], \"matches\": ["
                  "{\"verb\": \"dizer\", \"mood\": \"indicativo\", \"tense\": \"futuro do "
                  "pretérito\", \"person\": \"eu\", \"form\": \"diria\", \"spelling\": null}, "
                  "{\"verb\": \"dizer\", \"mood\": \"indicativo\", \"tense\": \"futuro do "
                  "pretérito\", \"person\": \"ele\", \"form\": \"diria\", \"spelling\": null}], "
                  "\"conjugation\": {\"indicativo\": {\"futuro do pretérito\": [\"diria\", "
                  "\"dirias\", \"diria\", \"diríamos\", \"diríeis\", \"diriam\"]}}}\n"}));
    // Another spelling, the imperative's persons, a participle, a missing form.
    const std::string activa = Json("activa").second;
    // spelling is null for diria but is ativa here, where the typed word and the stored form
    // differ.
    EXPECT_NE(activa.find("\"tense\": \"afirmativo\", \"person\": \"tu\", \"form\": \"ativa\", "
                          "\"spelling\": \"ativa\""),
              std::string::npos)
        << activa;
    EXPECT_NE(activa.find("\"formas nominais\": {\"particípio\": [\"ativado\"]}"),
              std::string::npos)
        << activa;
    const std::string cantem = Json("cantem").second;
    EXPECT_NE(cantem.find("\"mood\": \"imperativo\", \"tense\": \"afirmativo\", \"person\": "
                          "\"eles\", \"form\": \"cantem\""),
              std::string::npos)
        << cantem;
    const std::string feitas = Json("feitas").second;
    // A participle has no person, so person is null; the plural feitas matches feito.
    EXPECT_NE(feitas.find("\"tense\": \"particípio\", \"person\": null, \"form\": \"feito\""),
              std::string::npos)
        << feitas;
    // A missing form is null in its slot, here the first person of presente.
    EXPECT_NE(Json("abole").second.find("\"presente\": [null, \"aboles\", \"abole\""),
              std::string::npos);
}

TEST_F(LookupJsonTest, AWordOfSeveralVerbsListsItsPlacesInEach) {
    // The first verb fills verb and the rest go to others; matches holds both persons of each.
    const auto [code, json] = Json("fora");
    EXPECT_EQ(code, 0);
    EXPECT_NE(json.find("\"verb\": \"ser\", \"others\": [\"ir\"]"), std::string::npos) << json;
    for (const char* verb : {"ser", "ir"})
        for (const char* person : {"eu", "ele"}) {
            EXPECT_NE(json.find(std::string("{\"verb\": \"") + verb +
                                "\", \"mood\": \"indicativo\", \"tense\": \"pretérito "
                                "mais-que-perfeito\", \"person\": \"" +
                                person + "\", \"form\": \"fora\""),
                      std::string::npos)
                << verb << ' ' << person << ' ' << json;
        }
}

TEST_F(LookupJsonTest, NotFoundAndDamageAreObjectsToo) {
    // A word that is not found keeps every key, with null or empty values, and exits with 1.
    EXPECT_EQ(Json("zebra"),
              (std::pair<int, std::string>{1,
                                           "{\"word\": \"zebra\", \"verb\": null, \"others\": [], "
                                           "\"matches\": [], \"conjugation\": null}\n"}));
    // A record pointing past the end of lsfbase turns the same lookup into damage: exit code 2 and
    // a damage object.
    dir.Write("pldef", engine::testing::Record("zebra", "99999"));
    EXPECT_EQ(Json("zebra"),
              (std::pair<int, std::string>{
                  2,
                  "{\"word\": \"zebra\", \"verb\": null, \"others\": [], \"matches\": [], "
                  "\"conjugation\": null, \"damage\": {\"file\": \"pldef\", \"place\": "
                  "\"registro 1\", \"problem\": \"posição 99999 fora de lsfbase\"}}\n"}));
}

}  // namespace
}  // namespace lusaflex::tools
