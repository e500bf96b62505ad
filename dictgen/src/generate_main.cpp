// lusaflex-dictgen: writes the shipped pldef/lsfbase from our conjugator over
// the hunspell pt_BR verb inventory.
#include <chrono>
#include <filesystem>
#include <iostream>

#include "conjugator.h"
#include "dictionary_build.h"
#include "inventory.h"
#include "plain_line.h"

namespace {

int Usage() {
    std::cerr << "uso: lusaflex-dictgen DIR_DADOS PT_BR.DIC PT_BR.AFF LISTA_PRE1990 "
                 "LISTA_PORTUGAL DIR_SAIDA\n"
                 "     lusaflex-dictgen --conjugar DIR_DADOS VERBO...\n"
                 "     lusaflex-dictgen --linhas DIR_DADOS PT_BR.DIC PT_BR.AFF\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace lusaflex;
    // A missing first argument leaves mode empty, so control falls through to the argument-count
    // check and usage.
    const std::string mode = argc >= 2 ? argv[1] : "";
    // "--conjugar" with a data directory but no verbs prints nothing and exits 0.
    if (argc >= 3 && mode == "--conjugar") {
        try {
            dictgen::Conjugator conjugator(dictgen::LoadParadigms(argv[2]));
            // The first verb that fails to conjugate stops the loop and exits 1. Lines already
            // printed stay on stdout.
            for (int i = 3; i < argc; ++i)
                std::cout << dictgen::PlainLine(conjugator.Conjugate(argv[i])) << "\n";
        } catch (const std::exception& e) {
            std::cerr << "lusaflex-dictgen: " << e.what() << "\n";
            return 1;
        }
        return 0;
    }
    if (argc == 5 && mode == "--linhas") {
        // Every verb of the word list, before our exclusions: for the review
        // of spurious verbs.
        try {
            dictgen::Conjugator conjugator(dictgen::LoadParadigms(argv[2]));
            // This mode reads inventory.txt through LoadInventoryLists and passes no prefixOnly
            // set, unlike the full build.
            dictgen::InventoryLists lists =
                dictgen::LoadInventoryLists(std::string(argv[2]) + "/inventory.txt");
            for (const auto& verb : dictgen::BuildInventory(argv[3], argv[4], lists)) {
                // A verb that fails to conjugate is skipped silently, so the listing goes on.
                try {
                    std::cout << dictgen::PlainLine(conjugator.Conjugate(verb)) << "\n";
                } catch (const std::exception&) {
                }
            }
        } catch (const std::exception& e) {
            std::cerr << "lusaflex-dictgen: " << e.what() << "\n";
            return 1;
        }
        return 0;
    }
    // The full build takes exactly six arguments; anything else prints usage.
    if (argc != 7) return Usage();
    const std::string dataDir = argv[1], dic = argv[2], aff = argv[3], oldList = argv[4],
                      portugalList = argv[5], outDir = argv[6];
    auto start = std::chrono::steady_clock::now();
    try {
        dictgen::Conjugator conjugator(dictgen::LoadParadigms(dataDir));
        dictgen::WordEvidence evidence;
        // As in the gate, BuildInventory fills evidence.prefixOnly before LoadWordEvidence adds
        // the word lists and counts.
        auto verbs = dictgen::BuildInventory(dic, aff, dictgen::LoadInventoryData(dataDir),
                                             &evidence.prefixOnly);
        dictgen::LoadWordEvidence(dataDir, oldList, portugalList, evidence);
        auto built = dictgen::BuildEntries(conjugator, verbs, evidence);
        std::filesystem::create_directories(outDir);
        // The returned report gives the line, record and ploutros counts, and the refused lines
        // that LostCommonVerbs checks.
        auto report = engine::WriteDictionary(built.entries, outDir);
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);

        std::cout << "lusaflex-dictgen: " << verbs.size() << " verbos, " << report.lines
                  << " linhas, " << report.records << " registros no índice, " << report.others
                  << " em ploutros, " << ms.count() << " ms\n  chaves por tipo:";
        // keysOfKind is indexed by the KeyKind value, so the printout follows the enum's order.
        for (std::size_t k = 0; k < dictgen::kKeyKindCount; ++k)
            std::cout << (k ? "," : "") << " "
                      << dictgen::KeyKindName(static_cast<dictgen::KeyKind>(k)) << " "
                      << built.keysOfKind[k];
        std::cout << "\n";
        // Unconjugated verbs and refused lines are only reported on stdout. Only a lost common
        // verb fails the build.
        for (const auto& p : built.unconjugated)
            std::cout << "  sem conjugação: " << p.verb << ": " << p.reason << "\n";
        for (const auto& r : report.refused)
            std::cout << "  linha recusada: " << r.verb << ": " << r.reason << "\n";
        auto lost =
            dictgen::LostCommonVerbs(conjugator.paradigms().commonVerbs, verbs, built, report);
        for (const auto& p : lost)
            std::cerr << "lusaflex-dictgen: verbo comum fora do dicionário: " << p.verb << ": "
                      << p.reason << "\n";
        // The three output files are removed so that a failed build leaves no dictionary in
        // outDir. A file that does not exist makes remove return false rather than throw.
        if (!lost.empty()) {
            // No half-good dictionary in the stage: the build stops here.
            std::filesystem::remove(outDir + "/pldef");
            std::filesystem::remove(outDir + "/lsfbase");
            std::filesystem::remove(outDir + "/ploutros");
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "lusaflex-dictgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
