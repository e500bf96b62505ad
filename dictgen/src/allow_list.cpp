/*
 * Builds the allow-list from a block file: each [motivo NAME] block yields one reason, and that
 * reason is recorded for every form, verb and tense key listed in the block's other fields.
 */
#include "allow_list.h"

#include "data_file.h"
#include "tense.h"

namespace lusaflex::dictgen {

AllowList LoadAllowList(const std::string& path) {
    DataFile file = ReadDataFile(path);
    AllowList list;
    // blocks[0] holds only the fields above the first header, so any field there is an error.
    for (const auto& field : file.blocks[0].fields)
        file.Fail(field.line, "campo fora de um bloco [motivo ...]");
    for (std::size_t b = 1; b < file.blocks.size(); ++b) {
        const auto& block = file.blocks[b];
        if (block.kind != "motivo" || block.name.empty())
            file.Fail(block.line, "esperado [motivo NOME]");
        std::string reason;
        for (const auto& field : block.fields)
            if (field.key == "descricao")
                for (const auto& w : field.values) reason += (reason.empty() ? "" : " ") + w;
        if (reason.empty()) file.Fail(block.line, "motivo sem descricao");
        // [motivo X] with descricao a b gives the reason "X: a b".
        reason = block.name + ": " + reason;
        for (const auto& field : block.fields) {
            if (field.key == "descricao") continue;
            std::map<std::string, std::string>* target = nullptr;
            if (field.key == "formas")
                target = &list.reasonOfForm;
            else if (field.key == "verbos")
                target = &list.reasonOfVerb;
            else if (field.key == "tempos")
                target = &list.reasonOfTense;
            else
                file.Fail(field.line, "campo desconhecido: " + field.key);
            for (const auto& v : field.values) {
                if (target == &list.reasonOfTense && !TenseFromKey(v))
                    file.Fail(field.line, "tempo desconhecido: " + v);
                // A value may appear only once per map across the whole file, even under different
                // reasons.
                if (!target->emplace(v, reason).second) file.Fail(field.line, "já listado: " + v);
            }
        }
    }
    return list;
}

}  // namespace lusaflex::dictgen
