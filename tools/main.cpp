// lusaflex-dict: looks up, builds, dumps and checks the dictionary files.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#include <io.h>
// Both platforms get one name for the terminal test; main asks it about descriptor 1 so that
// lookup output is coloured only on a terminal.
#define LUSAFLEX_ISATTY(fd) _isatty(fd)
#else
#include <unistd.h>
#define LUSAFLEX_ISATTY(fd) isatty(fd)
#endif

#include "tools/commands.h"

namespace {

// Printed on stdout for --help, and on stderr after the problem for a usage error.
constexpr const char* kUsage =
    "uso: lusaflex-dict [--dir PASTA] COMANDO\n"
    "  lookup PALAVRA     mostra a conjugação como o painel a mostra\n"
    "  lookup --json PALAVRA\n"
    "                     a resposta como um objeto JSON (palavra, verbo, outros\n"
    "                     verbos, lugares da forma, conjugação)\n"
    "  build FONTE PASTA  grava PASTA/pldef, PASTA/lsfbase e PASTA/ploutros a partir\n"
    "                     de FONTE (cria PASTA se ela não existe)\n"
    "  dump [PASTA]       lista cada chave do índice com a sua linha decodificada, e\n"
    "                     cada registro de ploutros\n"
    "  check [PASTA]      verifica ordem, registros, posições e linhas\n"
    "O dicionário é procurado na pasta do programa, ou em --dir PASTA\n"
    "(dump e check também aceitam a pasta como último argumento).\n"
    "FONTE: UTF-8, uma linha por verbo (\"verbo etiqueta forma ...\"), opcionalmente\n"
    "seguida de uma tabulação e de chaves extras separadas por espaços; uma chave\n"
    "escrita com \"!\" na frente (\"!foi\") é preferida: esta linha fica com ela\n"
    "antes das linhas que só a listam. Linhas vazias e linhas que começam por #\n"
    "são ignoradas.\n"
    "ploutros (opcional): os outros verbos das chaves de vários verbos, mostrados\n"
    "sob o título (\"Também forma de: ...\"); registros como os de pldef.\n";

// The folder of the running program: /proc/self/exe where there is one,
// else the folder named by argv[0], else the current one.
std::string ProgramDir(const char* argv0) {
    // The error_code overload makes a platform without /proc report a failure instead of throwing,
    // and any failure falls back to argv[0].
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path().string();
    // A bare program name has no parent path and gives ".", the working folder; a null argv0 is
    // treated as empty.
    const auto named = std::filesystem::path(argv0 != nullptr ? argv0 : "").parent_path();
    return named.empty() ? std::string(".") : named.string();
}

// A usage error exits with 2, the same code the commands give for a damaged dictionary or a failed
// build.
int Usage(const std::string& problem) {
    std::cerr << "lusaflex-dict: " << problem << '\n' << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    std::string dir;
    bool json = false;
    // Options are recognised anywhere, before or after the command; every other argument is kept
    // in order as the command and its operands. A later --dir replaces an earlier one.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dir") {
            if (i + 1 >= argc) return Usage("--dir pede uma pasta");
            dir = argv[++i];
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            args.push_back(arg);
        }
    }
    if (args.empty()) return Usage("falta o comando");

    const std::string& command = args[0];
    // dump and check take the dictionary's folder as their one argument too.
    if ((command == "dump" || command == "check") && args.size() == 2) {
        if (!dir.empty() && dir != args[1]) {
            return Usage("duas pastas dadas: --dir " + dir + " e " + args[1]);
        }
        dir = args[1];
        args.pop_back();
    }
    // The program's own folder serves only when neither --dir nor a trailing folder gave one.
    if (dir.empty()) dir = ProgramDir(argc > 0 ? argv[0] : nullptr);
    // expect(n) requires exactly n operands after the command.
    const auto expect = [&](std::size_t count) { return args.size() == count + 1; };
    // --json with any other command is refused before the command is matched.
    if (json && command != "lookup") return Usage("--json só vale para lookup");
    if (command == "lookup" && expect(1)) {
        if (json) return lusaflex::tools::LookupJsonCommand(dir, args[1], std::cout, std::cerr);
        return lusaflex::tools::LookupCommand(dir, args[1], std::cout, std::cerr,
                                              LUSAFLEX_ISATTY(1) != 0);
    }
    if (command == "build" && expect(2))
        return lusaflex::tools::BuildCommand(args[1], args[2], std::cout, std::cerr);
    if (command == "dump" && expect(0))
        return lusaflex::tools::DumpCommand(dir, std::cout, std::cerr);
    if (command == "check" && expect(0))
        return lusaflex::tools::CheckCommand(dir, std::cout, std::cerr);
    // Reached for an unknown command or a known one with the wrong operand count.
    return Usage("comando desconhecido ou argumentos errados: " + command);
}
