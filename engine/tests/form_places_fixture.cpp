/*
 * Supplies the entries the form place tests write into a temporary dictionary. Each entry holds a
 * verb's line (the verb, tag tokens such as xmi and xp, and the forms after each tag), its extra
 * keys and, for ser, its preferred keys. The keys include spellings absent from the lines
 * (cantámos, fizessemos, vêem, activa), participle inflections (feitas, aceitos), clitic stems
 * (cantá, fazê, fê, fá, dir), and aboli, which abolir's line lacks. ser and ir share the form
 * fora, and ser's preference gives it pldef's record.
 */
#include "engine/tests/form_places_fixture.h"

namespace lusaflex::engine::testing {

std::vector<PlainEntry> FormPlacesEntries() {
    // cantamos appears twice in cantar's line, under xp and under xpp, so one key has two places.
    return {
        {"cantar xmi xp canto cantas canta cantamos cantais cantam xpi cantava cantavas cantava "
         "cantávamos cantáveis cantavam xpp cantei cantaste cantou cantamos cantastes cantaram "
         "xpmqp cantara cantaras cantara cantáramos cantáreis cantaram xfpr cantarei cantarás "
         "cantará cantaremos cantareis cantarão xfp cantaria cantarias cantaria cantaríamos "
         "cantaríeis cantariam xs xp cante cantes cante cantemos canteis cantem xpi cantasse "
         "cantasses cantasse cantássemos cantásseis cantassem xf cantar cantares cantar cantarmos "
         "cantardes cantarem xi xa canta cante cantemos cantai cantem xfn xip cantar cantares "
         "cantar cantarmos cantardes cantarem xg cantando xpa cantado",
         {"canto", "cantamos", "cantámos", "cante", "cantem", "cantemos", "cantai", "cantá",
          "cantemo"}},
        {"fazer xmi xp faço fazes faz fazemos fazeis fazem xpp fiz fizeste fez fizemos fizestes "
         "fizeram xfpr farei farás fará faremos fareis farão xs xpi fizesse fizesses fizesse "
         "fizéssemos fizésseis fizessem xf fizer fizeres fizer fizermos fizerdes fizerem xfn xip "
         "fazer fazeres fazer fazermos fazerdes fazerem xg fazendo xpa feito",
         {"fizemos", "fizéssemos", "fizessemos", "fizer", "feito", "feitas", "fazê", "fazemo", "fê",
          "faço", "fá"}},
        {"dizer xmi xfp diria dirias diria diríamos diríeis diriam", {"diria", "dir"}},
        {"ver xmi xp vejo vês vê vemos vedes veem", {"veem", "vêem"}},
        {"ativar xmi xp ativo ativas ativa ativamos ativais ativam xi xa ativa ative ativemos "
         "ativai ativem xfn xpa ativado",
         {"ativa", "activa", "ativadas", "activadas", "activar"}},
        {"aceitar xfn xg aceitando xpa aceitado aceito", {"aceitado", "aceito", "aceitos"}},
        {"abolir xmi xp — aboles abole abolimos abolis abolem", {"abole", "aboli"}},
        {"ser xmi xpmqp fora foras fora fôramos fôreis foram", {"fora"}, {"fora"}},
        {"ir xmi xpmqp fora foras fora fôramos fôreis foram", {"fora"}},
    };
}

}  // namespace lusaflex::engine::testing
