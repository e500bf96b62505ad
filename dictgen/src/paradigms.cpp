#include "paradigms.h"

#include <algorithm>
#include <cctype>

#include "data_file.h"
#include "text_utf8.h"

namespace lusaflex::dictgen {
namespace {

Tense ParseTense(const DataFile& file, const DataField& field) {
    auto tense = TenseFromKey(field.key);
    if (!tense) file.Fail(field.line, "tempo desconhecido: " + field.key);
    return *tense;
}

// A tense with a fixed size needs exactly that many forms (6, or 5 for the imperative and 1 for
// the gerund), while the participle, size 0, needs at least one. Only ASCII bytes are tested for
// capitals and digits, so accented letters pass.
std::vector<std::string> CheckedForms(const DataFile& file, const DataField& field, Tense tense,
                                      bool emptyAllowed) {
    std::size_t want = TenseSize(tense);
    if (want != 0 && field.values.size() != want)
        file.Fail(field.line, std::string(TenseKey(tense)) + " precisa de " + std::to_string(want) +
                                  " formas, tem " + std::to_string(field.values.size()));
    if (want == 0 && field.values.empty()) file.Fail(field.line, "particípio sem forma");
    std::vector<std::string> forms = field.values;
    for (auto& f : forms) {
        // "0" stands for an empty ending and is cleared before the digit test; where emptyAllowed
        // is false, as for irregular forms, a "0" fails that test instead.
        if (emptyAllowed && f == "0") f.clear();
        for (unsigned char c : f)
            if (c < 0x80 && (std::isupper(c) || std::isdigit(c)))
                file.Fail(field.line, "forma com maiúscula ou algarismo: " + f);
    }
    return forms;
}

void LoadClasses(const DataFile& file, Paradigms& p) {
    // Block 0 holds the fields before the first header, and classes.txt allows none there.
    for (const auto& field : file.blocks[0].fields) file.Fail(field.line, "campo fora de um bloco");
    for (std::size_t b = 1; b < file.blocks.size(); ++b) {
        const auto& block = file.blocks[b];
        if (block.kind == "comum") {
            for (const auto& field : block.fields) {
                Tense t = ParseTense(file, field);
                // [comum] supplies only the future, conditional and personal infinitive, which
                // follow the whole infinitive.
                if (t != Tense::Future && t != Tense::Conditional && t != Tense::PersonalInfinitive)
                    file.Fail(field.line, "[comum] só dá fut, cond e pinf");
                p.common[t] = CheckedForms(file, field, t, true);
            }
            continue;
        }
        if (block.kind != "classe" || block.name.empty())
            file.Fail(block.line, "esperado [classe NOME ...]");
        ConjugationClass c;
        c.name = block.name;
        for (const auto& [key, value] : block.attrs) {
            if (key == "termina")
                c.ending = value;
            else if (key == "base")
                c.base = value;
            else if (key == "auto")
                c.automatic = true;
            else if (key == "grafia") {
                if (value != "a" && value != "e") file.Fail(block.line, "grafia deve ser a ou e");
                // After the check the value is a single letter, so its first byte is the whole
                // mark.
                c.spelling = value[0];
            } else if (key == "exceto") {
                // Splits on commas and runs while s <= size, so the text after the last comma is
                // kept: "a,b" gives "a" and "b", while an empty value or a trailing comma adds an
                // empty entry.
                for (std::size_t s = 0, e; s <= value.size(); s = e + 1) {
                    e = value.find(',', s);
                    if (e == std::string::npos) e = value.size();
                    c.except.push_back(value.substr(s, e - s));
                }
            } else
                file.Fail(block.line, "atributo desconhecido: " + key);
        }
        if (c.ending.empty()) file.Fail(block.line, "classe sem termina=");
        if (p.classes.count(c.name)) file.Fail(block.line, "classe repetida: " + c.name);
        for (const auto& field : block.fields) {
            Tense t = ParseTense(file, field);
            // A class cannot override the future or conditional, but it may give its own personal
            // infinitive or imperative.
            if (t == Tense::Future || t == Tense::Conditional)
                file.Fail(field.line, "fut e cond vêm de [comum]");
            c.endings[t] = CheckedForms(file, field, t, true);
        }
        p.classes[c.name] = std::move(c);
    }
    // Runs after all blocks are read, so a base may be defined after the class that names it.
    for (const auto& [name, c] : p.classes) {
        if (!c.base.empty() && !p.classes.count(c.base))
            throw DataError(file.path, 0, "classe " + name + ": base desconhecida " + c.base);
        // A class without a base must give every tense itself except the future, conditional,
        // personal infinitive and imperative.
        if (c.base.empty())
            for (Tense t : {Tense::Present, Tense::Imperfect, Tense::Preterite, Tense::Pluperfect,
                            Tense::SubjPresent, Tense::SubjImperfect, Tense::SubjFuture,
                            Tense::Gerund, Tense::Participle})
                if (!c.endings.count(t))
                    throw DataError(
                        file.path, 0,
                        "classe " + name + " sem base e sem " + std::string(TenseKey(t)));
    }
    // All three [comum] tenses must be present, whether or not a [comum] block appeared.
    for (Tense t : {Tense::Future, Tense::Conditional, Tense::PersonalInfinitive})
        if (!p.common.count(t))
            throw DataError(file.path, 0, "[comum] sem " + std::string(TenseKey(t)));
}

void LoadIrregular(const DataFile& file, Paradigms& p) {
    // The only top-level field is acento-em-compostos, a list of form=form pairs such as tem=tém;
    // a repeated left side keeps the last pair.
    for (const auto& field : file.blocks[0].fields) {
        if (field.key != "acento-em-compostos")
            file.Fail(field.line, "campo fora de um bloco: " + field.key);
        for (const auto& pair : field.values) {
            auto eq = pair.find('=');
            if (eq == std::string::npos) file.Fail(field.line, "esperado forma=forma: " + pair);
            p.compoundAccents[pair.substr(0, eq)] = pair.substr(eq + 1);
        }
    }
    for (std::size_t b = 1; b < file.blocks.size(); ++b) {
        const auto& block = file.blocks[b];
        if (block.kind != "verbo" || block.name.empty())
            file.Fail(block.line, "esperado [verbo INFINITIVO ...]");
        IrregularVerb v;
        v.infinitive = block.name;
        // Without a sufixo field, compounds repeat the whole infinitive.
        v.suffix = block.name;
        // The block index, starting at 1 because block 0 is the top level, records the table
        // order.
        v.order = static_cast<int>(b);
        // Only classe is allowed, and it must name a class already loaded from classes.txt.
        for (const auto& [key, value] : block.attrs) {
            if (key != "classe") file.Fail(block.line, "atributo desconhecido: " + key);
            if (!p.classes.count(value)) file.Fail(block.line, "classe desconhecida: " + value);
            v.className = value;
        }
        for (const auto& field : block.fields) {
            if (field.key == "compostos") {
                for (const auto& c : field.values) {
                    // "*" makes every verb ending in the suffix a compound instead of naming one.
                    if (c == "*")
                        v.allCompounds = true;
                    else
                        v.compounds.push_back(c);
                }
            } else if (field.key == "futuro") {
                if (field.values.size() != 1) file.Fail(field.line, "futuro: um radical");
                v.futureStem = field.values[0];
            } else if (field.key == "sufixo") {
                // The suffix is measured in code points and may not be longer than the infinitive.
                if (field.values.size() != 1 ||
                    CodePointCount(field.values[0]) > CodePointCount(v.infinitive))
                    file.Fail(field.line, "sufixo: uma palavra, não mais longa que o infinitivo");
                v.suffix = field.values[0];
            } else {
                // Any other key must be a tense key; a later field for the same tense replaces the
                // earlier one.
                Tense t = ParseTense(file, field);
                v.forms[t] = CheckedForms(file, field, t, false);
            }
        }
        if (p.irregular.count(v.infinitive))
            file.Fail(block.line, "verbo repetido: " + v.infinitive);
        p.irregular[v.infinitive] = std::move(v);
    }
}

// Maps the slot words of an alternancia field to their SlotSet.
SlotSet ParseSlots(const DataFile& file, int line, const std::string& word) {
    if (word == "p1") return SlotSet::P1;
    if (word == "p236") return SlotSet::P236;
    if (word == "p1236") return SlotSet::P1236;
    if (word == "s") return SlotSet::Subj;
    if (word == "s1236") return SlotSet::Subj1236;
    file.Fail(line, "formas desconhecidas: " + word);
}

void LoadLexicon(const DataFile& file, Paradigms& p) {
    if (file.blocks.size() > 1) file.Fail(file.blocks[1].line, "lexicon.txt não tem blocos");
    // Files one entry into a ByVerb list. A "*suffix" goes in front of the first shorter suffix,
    // which keeps the list longest first with equal lengths in file order, so Find tries "*iar"
    // before "*ar"; a bare "*" counts as a verb. A repeated verb or suffix fails.
    auto claim = [&](const DataField& field, const std::string& verb, auto& list, auto value) {
        if (verb.size() > 1 && verb[0] == '*') {
            std::string suffix = verb.substr(1);
            for (const auto& [s, _] : list.suffixes)
                if (s == suffix) file.Fail(field.line, "terminação já listada: " + verb);
            auto at = std::find_if(list.suffixes.begin(), list.suffixes.end(),
                                   [&](const auto& e) { return e.first.size() < suffix.size(); });
            list.suffixes.insert(at, {suffix, value});
            return;
        }
        if (list.verbs.count(verb)) file.Fail(field.line, "verbo já listado: " + verb);
        list.verbs[verb] = value;
    };
    for (const auto& field : file.blocks[0].fields) {
        if (field.key == "alternancia") {
            // "nenhuma" must stand alone and gives an Alternation with no vowels and no slots;
            // every other form needs a vowel spec followed by at least one slot word.
            bool none = field.params.size() == 1 && field.params[0] == "nenhuma";
            if (field.params.size() < 2 && !none)
                file.Fail(field.line, "alternancia DE>PARA FORMAS: verbos");
            Alternation a;
            // "acento" leaves from and to empty, which marks the accent-the-last-vowel
            // alternation.
            if (!none && field.params[0] != "acento") {
                auto arrow = field.params[0].find('>');
                if (arrow == std::string::npos) file.Fail(field.line, "esperado DE>PARA ou acento");
                a = {ToU32(field.params[0].substr(0, arrow)),
                     ToU32(field.params[0].substr(arrow + 1)),
                     {}};
                // Both sides are counted in code points, so an accented vowel such as é counts as
                // one.
                if (a.from.size() != 1 || a.to.size() != 1)
                    file.Fail(field.line, "alternância de uma vogal só");
            }
            for (std::size_t i = 1; i < field.params.size(); ++i)
                a.slots.push_back(ParseSlots(file, field.line, field.params[i]));
            for (const auto& v : field.values) claim(field, v, p.alternations, a);
        } else if (field.key == "classe") {
            if (field.params.size() != 1 || !p.classes.count(field.params[0]))
                file.Fail(field.line, "classe desconhecida");
            for (const auto& v : field.values) claim(field, v, p.classOf, field.params[0]);
        } else if (field.key == "defectivo") {
            Defect d = Defect::None;
            // Only one of the two defect names is accepted; anything else leaves None and fails.
            if (field.params.size() == 1 && field.params[0] == "sem-p1") d = Defect::NoFirstPerson;
            if (field.params.size() == 1 && field.params[0] == "arrizotonico")
                d = Defect::OnlyArrhizotonic;
            if (d == Defect::None) file.Fail(field.line, "defectivo sem-p1 ou arrizotonico");
            for (const auto& v : field.values) claim(field, v, p.defects, d);
        } else if (field.key == "participio") {
            if (field.params.size() != 1 || field.values.empty())
                file.Fail(field.line, "participio VERBO: formas");
            // A second participio line for the same verb is an error, while variante and
            // grafia-antiga lines append to the verb's list.
            if (p.participles.count(field.params[0]))
                file.Fail(field.line, "verbo já listado: " + field.params[0]);
            p.participles[field.params[0]] = field.values;
        } else if (field.key == "preferir") {
            if (field.params.size() != 1 || field.values.empty())
                file.Fail(field.line, "preferir VERBO: formas");
            // Each shared form points to one verb; a form listed twice, for the same verb or
            // another, fails.
            for (const auto& form : field.values)
                if (!p.preferredVerb.emplace(form, field.params[0]).second)
                    file.Fail(field.line, "forma já listada: " + form);
        } else if (field.key == "variante" || field.key == "grafia-antiga") {
            if (field.params.size() != 1 || field.values.empty())
                file.Fail(field.line, field.key + " VERBO: formas");
            auto& lists = field.key == "variante" ? p.variantForms : p.oldSpellings;
            auto& forms = lists[field.params[0]];
            forms.insert(forms.end(), field.values.begin(), field.values.end());
        } else if (field.key == "comum") {
            // commonVerbs keeps file order and is not checked for duplicates.
            p.commonVerbs.insert(p.commonVerbs.end(), field.values.begin(), field.values.end());
        } else {
            file.Fail(field.line, "campo desconhecido: " + field.key);
        }
    }
}

}  // namespace

// irregular.txt and lexicon.txt check class names against what classes.txt loaded, so this order
// is required.
Paradigms LoadParadigms(const std::string& dir) {
    Paradigms p;
    LoadClasses(ReadDataFile(dir + "/classes.txt"), p);
    LoadIrregular(ReadDataFile(dir + "/irregular.txt"), p);
    LoadLexicon(ReadDataFile(dir + "/lexicon.txt"), p);
    return p;
}

}  // namespace lusaflex::dictgen
