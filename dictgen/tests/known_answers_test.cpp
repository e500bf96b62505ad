// Known answers written from Portuguese grammar (Brazilian usage, 1990
// orthography), one row per verb and tense.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <sstream>

#include "conjugator.h"
#include "test_data.h"

namespace lusaflex::dictgen {
namespace {

// One known answer: a verb, a tense and the forms expected for it. The tables below are static
// arrays of these. Each row becomes its own test through the instantiations at the end, so a wrong
// form in one row never hides the result of another.
struct Case {
    // The infinitive exactly as it is passed to Conjugate, accents and hyphen included (pôr,
    // bem-querer). The coverage test matches it against the keys of the irregular table as
    // std::string, so its spelling must equal that key byte for byte.
    const char* verb;
    // Picks which list of the conjugation the row checks. A verb may have several rows, one per
    // tense, and may even appear in two tables (falir is in both the defective and the irregular
    // tables); a repeat only adds tests.
    Tense tense;
    // Compared as one string against the output of Joined, so there must be exactly one blank
    // between forms and none at either end. Personal tenses hold six forms, the imperative five,
    // the gerund one, and the participle one or two with the regular form first, as in "pagado
    // pago". An absent form is spelled —; since Joined adds nothing of its own, the conjugator
    // must return that mark as the form itself.
    const char* forms;  // blank-separated, person order
};

// Googletest finds this overload by argument-dependent lookup, because it sits in the namespace of
// Case, and uses it whenever it prints a parameter, as in the message of a failing row. The row
// then shows as its verb followed by TenseKey of its tense instead of as the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.verb << " " << TenseKey(c.tense); }

// Gives a list of forms the shape of the expected strings: the entries in order, separated by
// single blanks. For {"aceitado", "aceito"} it returns "aceitado aceito". For an empty list it
// returns "", which no row expects, so a tense the conjugator leaves empty fails visibly.
std::string Joined(const std::vector<std::string>& forms) {
    std::string out;
    // The separator depends on whether anything has been written yet, not on the position of the
    // entry, so a leading empty form leaves no trace. For example, {"", "canto"} gives "canto"
    // with no blank, and the row fails because a form is missing rather than because of a stray
    // blank.
    for (const auto& f : forms) out += (out.empty() ? "" : " ") + f;
    return out;
}

using T = Tense;

// A parameterized fixture with no state of its own. Every row goes through the single test body
// below, and the instantiations bind that body to each table.
class KnownAnswers : public ::testing::TestWithParam<Case> {};

// Every row runs this same comparison, whatever table it is in. No table has checks of its own, so
// the tables differ only in the suite name their rows report under.
TEST_P(KnownAnswers, Forms) {
    // A reference into the static table the row came from. The arrays live for the whole run, so
    // the reference stays valid throughout the test body.
    const Case& c = GetParam();
    // Conjugates the whole verb, indexes the result by the row's tense and joins that tense's
    // forms for a single string comparison. TestConjugator builds its conjugator once from the
    // data directory on the first call and every row reuses it, so these rows test the real
    // tables. EXPECT_EQ shows both strings when they differ, and PrintTo names the row.
    EXPECT_EQ(Joined(TestConjugator().Conjugate(c.verb)[c.tense]), c.forms);
}

// The three regular conjugations, every tense.
const Case kRegular[] = {
    Case{"cantar", T::Present, "canto cantas canta cantamos cantais cantam"},
    Case{"cantar", T::Imperfect, "cantava cantavas cantava cantávamos cantáveis cantavam"},
    Case{"cantar", T::Preterite, "cantei cantaste cantou cantamos cantastes cantaram"},
    Case{"cantar", T::Pluperfect, "cantara cantaras cantara cantáramos cantáreis cantaram"},
    Case{"cantar", T::Future, "cantarei cantarás cantará cantaremos cantareis cantarão"},
    Case{"cantar", T::Conditional, "cantaria cantarias cantaria cantaríamos cantaríeis cantariam"},
    Case{"cantar", T::SubjPresent, "cante cantes cante cantemos canteis cantem"},
    Case{"cantar", T::SubjImperfect,
         "cantasse cantasses cantasse cantássemos cantásseis cantassem"},
    Case{"cantar", T::SubjFuture, "cantar cantares cantar cantarmos cantardes cantarem"},
    Case{"cantar", T::Imperative, "canta cante cantemos cantai cantem"},
    Case{"cantar", T::PersonalInfinitive, "cantar cantares cantar cantarmos cantardes cantarem"},
    Case{"cantar", T::Gerund, "cantando"},
    Case{"cantar", T::Participle, "cantado"},
    Case{"vender", T::Present, "vendo vendes vende vendemos vendeis vendem"},
    Case{"vender", T::Imperfect, "vendia vendias vendia vendíamos vendíeis vendiam"},
    Case{"vender", T::Preterite, "vendi vendeste vendeu vendemos vendestes venderam"},
    Case{"vender", T::Pluperfect, "vendera venderas vendera vendêramos vendêreis venderam"},
    Case{"vender", T::SubjPresent, "venda vendas venda vendamos vendais vendam"},
    Case{"vender", T::SubjImperfect,
         "vendesse vendesses vendesse vendêssemos vendêsseis vendessem"},
    Case{"vender", T::Imperative, "vende venda vendamos vendei vendam"},
    Case{"vender", T::Participle, "vendido"},
    Case{"partir", T::Present, "parto partes parte partimos partis partem"},
    Case{"partir", T::Preterite, "parti partiste partiu partimos partistes partiram"},
    Case{"partir", T::Pluperfect, "partira partiras partira partíramos partíreis partiram"},
    Case{"partir", T::SubjImperfect,
         "partisse partisses partisse partíssemos partísseis partissem"},
    Case{"partir", T::SubjFuture, "partir partires partir partirmos partirdes partirem"},
    Case{"partir", T::Imperative, "parte parta partamos parti partam"},
    Case{"partir", T::Gerund, "partindo"}};

// Spelling changes at the junction of stem and ending.
const Case kSpelling[] = {
    Case{"ficar", T::Preterite, "fiquei ficaste ficou ficamos ficastes ficaram"},
    Case{"ficar", T::SubjPresent, "fique fiques fique fiquemos fiqueis fiquem"},
    Case{"pagar", T::Preterite, "paguei pagaste pagou pagamos pagastes pagaram"},
    Case{"pagar", T::Imperative, "paga pague paguemos pagai paguem"},
    Case{"começar", T::Preterite, "comecei começaste começou começamos começastes começaram"},
    Case{"começar", T::SubjPresent, "comece comeces comece comecemos comeceis comecem"},
    Case{"conhecer", T::Present, "conheço conheces conhece conhecemos conheceis conhecem"},
    Case{"conhecer", T::SubjPresent, "conheça conheças conheça conheçamos conheçais conheçam"},
    Case{"proteger", T::Present, "protejo proteges protege protegemos protegeis protegem"},
    Case{"dirigir", T::SubjPresent, "dirija dirijas dirija dirijamos dirijais dirijam"},
    Case{"distinguir", T::Present,
         "distingo distingues distingue distinguimos distinguis distinguem"},
    Case{"distinguir", T::SubjPresent,
         "distinga distingas distinga distingamos distingais distingam"},
    Case{"erguer", T::Present, "ergo ergues ergue erguemos ergueis erguem"},
    Case{"extorquir", T::Present, "— extorques extorque extorquimos extorquis extorquem"},
    Case{"delinquir", T::Present, "delinquo delinquis delinqui delinquimos delinquis delinquem"},
    Case{"arguir", T::SubjPresent, "argua arguas argua arguamos arguais arguam"}};

// Stem-vowel alternations and the classes with their own endings.
const Case kClasses[] = {
    Case{"sentir", T::Present, "sinto sentes sente sentimos sentis sentem"},
    Case{"sentir", T::SubjPresent, "sinta sintas sinta sintamos sintais sintam"},
    Case{"seguir", T::Present, "sigo segues segue seguimos seguis seguem"},
    Case{"seguir", T::Imperative, "segue siga sigamos segui sigam"},
    Case{"ferir", T::Present, "firo feres fere ferimos feris ferem"},
    Case{"vestir", T::SubjPresent, "vista vistas vista vistamos vistais vistam"},
    Case{"dormir", T::Present, "durmo dormes dorme dormimos dormis dormem"},
    Case{"dormir", T::SubjPresent, "durma durmas durma durmamos durmais durmam"},
    Case{"tossir", T::Present, "tusso tosses tosse tossimos tossis tossem"},
    Case{"subir", T::Present, "subo sobes sobe subimos subis sobem"},
    Case{"subir", T::Imperative, "sobe suba subamos subi subam"},
    Case{"fugir", T::Present, "fujo foges foge fugimos fugis fogem"},
    Case{"agredir", T::Present, "agrido agrides agride agredimos agredis agridem"},
    Case{"prevenir", T::SubjPresent, "previna previnas previna previnamos previnais previnam"},
    Case{"polir", T::Present, "pulo pules pule polimos polis pulem"},
    Case{"passear", T::Present, "passeio passeias passeia passeamos passeais passeiam"},
    Case{"passear", T::SubjPresent, "passeie passeies passeie passeemos passeeis passeiem"},
    Case{"passear", T::Preterite, "passeei passeaste passeou passeamos passeastes passearam"},
    Case{"odiar", T::Present, "odeio odeias odeia odiamos odiais odeiam"},
    Case{"odiar", T::SubjPresent, "odeie odeies odeie odiemos odieis odeiem"},
    Case{"ansiar", T::Present, "anseio anseias anseia ansiamos ansiais anseiam"},
    Case{"anunciar", T::Present, "anuncio anuncias anuncia anunciamos anunciais anunciam"},
    Case{"construir", T::Present, "construo constróis constrói construímos construís constroem"},
    Case{"construir", T::Imperative, "constrói construa construamos construí construam"},
    Case{"destruir", T::Present, "destruo destróis destrói destruímos destruís destroem"},
    Case{"atribuir", T::Present, "atribuo atribuis atribui atribuímos atribuís atribuem"},
    Case{"atribuir", T::Preterite, "atribuí atribuíste atribuiu atribuímos atribuístes atribuíram"},
    Case{"atribuir", T::Participle, "atribuído"},
    Case{"moer", T::Present, "moo móis mói moemos moeis moem"},
    Case{"moer", T::Imperfect, "moía moías moía moíamos moíeis moíam"},
    Case{"moer", T::Participle, "moído"},
    Case{"sair", T::Present, "saio sais sai saímos saís saem"},
    Case{"sair", T::Preterite, "saí saíste saiu saímos saístes saíram"},
    Case{"sair", T::SubjImperfect, "saísse saísses saísse saíssemos saísseis saíssem"},
    Case{"sair", T::PersonalInfinitive, "sair saíres sair sairmos sairdes saírem"},
    Case{"cair", T::Participle, "caído"},
    Case{"produzir", T::Present, "produzo produzes produz produzimos produzis produzem"},
    Case{"averiguar", T::Present, "averíguo averíguas averígua averiguamos averiguais averíguam"},
    Case{"averiguar", T::SubjPresent,
         "averígue averígues averígue averiguemos averigueis averíguem"},
    Case{"averiguar", T::Preterite,
         "averiguei averiguaste averiguou averiguamos averiguastes averiguaram"},
    Case{"enxaguar", T::Present, "enxáguo enxáguas enxágua enxaguamos enxaguais enxáguam"},
    Case{"enxaguar", T::SubjPresent, "enxágue enxágues enxágue enxaguemos enxagueis enxáguem"},
    Case{"saudar", T::Present, "saúdo saúdas saúda saudamos saudais saúdam"},
    Case{"proibir", T::Present, "proíbo proíbes proíbe proibimos proibis proíbem"},
    Case{"reunir", T::SubjPresent, "reúna reúnas reúna reunamos reunais reúnam"},
    Case{"enraizar", T::Present, "enraízo enraízas enraíza enraizamos enraizais enraízam"},
    Case{"judaizar", T::SubjPresent, "judaíze judaízes judaíze judaizemos judaizeis judaízem"},
    Case{"catequizar", T::Present,
         "catequizo catequizas catequiza catequizamos catequizais catequizam"},
    Case{"resumir", T::Present, "resumo resumes resume resumimos resumis resumem"},
    Case{"consumir", T::Present, "consumo consomes consome consumimos consumis consomem"},
    Case{"entupir", T::Present, "entupo entopes entope entupimos entupis entopem"},
    Case{"mobiliar", T::SubjPresent, "mobílie mobílies mobílie mobiliemos mobilieis mobíliem"},
    Case{"resfolegar", T::Present,
         "resfólego resfólegas resfólega resfolegamos resfolegais resfólegam"},
    Case{"emergir", T::Present, "— emerges emerge emergimos emergis emergem"},
    Case{"voar", T::Present, "voo voas voa voamos voais voam"}};

// Defective verbs and double participles.
const Case kDefective[] = {
    Case{"abolir", T::Present, "— aboles abole abolimos abolis abolem"},
    Case{"abolir", T::SubjPresent, "— — — — — —"},
    Case{"abolir", T::Imperative, "abole — — aboli —"},
    Case{"colorir", T::Present, "— colores colore colorimos coloris colorem"},
    Case{"falir", T::Present, "— — — falimos falis —"},
    Case{"falir", T::Imperative, "— — — fali —"},
    Case{"falir", T::Preterite, "fali faliste faliu falimos falistes faliram"},
    Case{"comedir", T::Present, "— — — comedimos comedis —"},
    Case{"precaver", T::Present, "— — — precavemos precaveis —"},
    Case{"precaver", T::Preterite, "precavi precaveste precaveu precavemos precavestes precaveram"},
    Case{"reaver", T::Present, "— — — reavemos reaveis —"},
    Case{"reaver", T::Preterite, "reouve reouveste reouve reouvemos reouvestes reouveram"},
    Case{"reaver", T::SubjImperfect,
         "reouvesse reouvesses reouvesse reouvéssemos reouvésseis reouvessem"},
    Case{"aceitar", T::Participle, "aceitado aceito"},
    Case{"entregar", T::Participle, "entregado entregue"},
    Case{"pagar", T::Participle, "pagado pago"},
    Case{"ganhar", T::Participle, "ganhado ganho"},
    Case{"gastar", T::Participle, "gastado gasto"},
    Case{"eleger", T::Participle, "elegido eleito"},
    Case{"imprimir", T::Participle, "imprimido impresso"},
    Case{"matar", T::Participle, "matado morto"},
    Case{"morrer", T::Participle, "morrido morto"},
    Case{"prender", T::Participle, "prendido preso"},
    Case{"acender", T::Participle, "acendido aceso"},
    Case{"soltar", T::Participle, "soltado solto"},
    Case{"salvar", T::Participle, "salvado salvo"},
    Case{"expressar", T::Participle, "expressado expresso"},
    Case{"abrir", T::Participle, "aberto"},
    Case{"escrever", T::Participle, "escrito"},
    Case{"descrever", T::Participle, "descrito"},
    Case{"inscrever", T::Participle, "inscrito"},
    Case{"descobrir", T::Present, "descubro descobres descobre descobrimos descobris descobrem"},
    Case{"descobrir", T::Participle, "descoberto"}};

// The irregular verbs.
const Case kIrregular[] = {
    Case{"ser", T::Present, "sou és é somos sois são"},
    Case{"ser", T::Imperfect, "era eras era éramos éreis eram"},
    Case{"ser", T::Preterite, "fui foste foi fomos fostes foram"},
    Case{"ser", T::Pluperfect, "fora foras fora fôramos fôreis foram"},
    Case{"ser", T::SubjPresent, "seja sejas seja sejamos sejais sejam"},
    Case{"ser", T::SubjImperfect, "fosse fosses fosse fôssemos fôsseis fossem"},
    Case{"ser", T::SubjFuture, "for fores for formos fordes forem"},
    Case{"ser", T::Imperative, "sê seja sejamos sede sejam"},
    Case{"estar", T::Present, "estou estás está estamos estais estão"},
    Case{"estar", T::Preterite, "estive estiveste esteve estivemos estivestes estiveram"},
    Case{"estar", T::Imperative, "está esteja estejamos estai estejam"},
    Case{"ter", T::Present, "tenho tens tem temos tendes têm"},
    Case{"ter", T::Imperfect, "tinha tinhas tinha tínhamos tínheis tinham"},
    Case{"ter", T::SubjFuture, "tiver tiveres tiver tivermos tiverdes tiverem"},
    Case{"ter", T::Imperative, "tem tenha tenhamos tende tenham"},
    Case{"haver", T::Present, "hei hás há havemos haveis hão"},
    Case{"haver", T::SubjPresent, "haja hajas haja hajamos hajais hajam"},
    Case{"haver", T::Pluperfect, "houvera houveras houvera houvéramos houvéreis houveram"},
    Case{"ir", T::Present, "vou vais vai vamos ides vão"},
    Case{"ir", T::Imperfect, "ia ias ia íamos íeis iam"},
    Case{"ir", T::SubjPresent, "vá vás vá vamos vades vão"},
    Case{"ir", T::Imperative, "vai vá vamos ide vão"},
    Case{"ir", T::Future, "irei irás irá iremos ireis irão"},
    Case{"vir", T::Present, "venho vens vem vimos vindes vêm"},
    Case{"vir", T::Preterite, "vim vieste veio viemos viestes vieram"},
    Case{"vir", T::SubjFuture, "vier vieres vier viermos vierdes vierem"},
    Case{"vir", T::Participle, "vindo"},
    Case{"pôr", T::Present, "ponho pões põe pomos pondes põem"},
    Case{"pôr", T::Preterite, "pus puseste pôs pusemos pusestes puseram"},
    Case{"pôr", T::Future, "porei porás porá poremos poreis porão"},
    Case{"pôr", T::PersonalInfinitive, "pôr pores pôr pormos pordes porem"},
    Case{"pôr", T::Participle, "posto"},
    Case{"fazer", T::Present, "faço fazes faz fazemos fazeis fazem"},
    Case{"fazer", T::Preterite, "fiz fizeste fez fizemos fizestes fizeram"},
    Case{"fazer", T::Conditional, "faria farias faria faríamos faríeis fariam"},
    Case{"fazer", T::Participle, "feito"},
    Case{"dizer", T::Future, "direi dirás dirá diremos direis dirão"},
    Case{"dizer", T::SubjPresent, "diga digas diga digamos digais digam"},
    Case{"dizer", T::Participle, "dito"},
    Case{"trazer", T::Preterite, "trouxe trouxeste trouxe trouxemos trouxestes trouxeram"},
    Case{"trazer", T::Future, "trarei trarás trará traremos trareis trarão"},
    Case{"poder", T::Present, "posso podes pode podemos podeis podem"},
    Case{"poder", T::Preterite, "pude pudeste pôde pudemos pudestes puderam"},
    Case{"querer", T::Preterite, "quis quiseste quis quisemos quisestes quiseram"},
    Case{"querer", T::SubjPresent, "queira queiras queira queiramos queirais queiram"},
    Case{"saber", T::Present, "sei sabes sabe sabemos sabeis sabem"},
    Case{"saber", T::SubjPresent, "saiba saibas saiba saibamos saibais saibam"},
    Case{"caber", T::Present, "caibo cabes cabe cabemos cabeis cabem"},
    Case{"caber", T::Preterite, "coube coubeste coube coubemos coubestes couberam"},
    Case{"ver", T::Present, "vejo vês vê vemos vedes veem"},
    Case{"ver", T::Preterite, "vi viste viu vimos vistes viram"},
    Case{"ver", T::SubjFuture, "vir vires vir virmos virdes virem"},
    Case{"ver", T::Participle, "visto"}, Case{"ler", T::Present, "leio lês lê lemos ledes leem"},
    Case{"ler", T::Preterite, "li leste leu lemos lestes leram"},
    Case{"crer", T::Present, "creio crês crê cremos credes creem"},
    Case{"dar", T::Present, "dou dás dá damos dais dão"},
    Case{"dar", T::SubjPresent, "dê dês dê demos deis deem"},
    Case{"dar", T::Pluperfect, "dera deras dera déramos déreis deram"},
    Case{"valer", T::Present, "valho vales vale valemos valeis valem"},
    Case{"perder", T::SubjPresent, "perca percas perca percamos percais percam"},
    Case{"ouvir", T::Present, "ouço ouves ouve ouvimos ouvis ouvem"},
    Case{"pedir", T::Present, "peço pedes pede pedimos pedis pedem"},
    Case{"medir", T::SubjPresent, "meça meças meça meçamos meçais meçam"},
    Case{"rir", T::Present, "rio ris ri rimos rides riem"},
    Case{"rir", T::SubjPresent, "ria rias ria riamos riais riam"},
    Case{"prover", T::Present, "provejo provês provê provemos provedes proveem"},
    Case{"prover", T::Preterite, "provi proveste proveu provemos provestes proveram"},
    Case{"prover", T::Participle, "provido"},
    Case{"requerer", T::Present, "requeiro requeres requer requeremos requereis requerem"},
    Case{"prazer", T::Present, "— — praz — — prazem"},
    Case{"prazer", T::Preterite, "— — prouve — — prouveram"},
    Case{"aprazer", T::SubjImperfect,
         "aprouvesse aprouvesses aprouvesse aprouvéssemos aprouvésseis aprouvessem"},
    Case{"jazer", T::Present, "jazo jazes jaz jazemos jazeis jazem"},
    Case{"comprazer", T::Present, "comprazo comprazes compraz comprazemos comprazeis comprazem"},
    Case{"comprazer", T::Preterite,
         "comprazi comprazeste comprazeu comprazemos comprazestes comprazeram"},
    Case{"comprazer", T::SubjImperfect,
         "comprazesse comprazesses comprazesse comprazêssemos comprazêsseis comprazessem"},
    // Defectives: only the forms stressed on the ending, and for an -ar verb
    // that includes the subjunctive's nós and vós.
    Case{"adequar", T::SubjPresent, "— — — adequemos adequeis —"},
    Case{"adequar", T::Imperative, "— — adequemos adequai —"},
    Case{"falir", T::SubjPresent, "— — — — — —"},
    Case{"ruir", T::Present, "— ruis rui ruímos ruís ruem"},
    Case{"aturdir", T::SubjPresent, "— — — — — —"},
    Case{"inserir", T::Participle, "inserido inserto"},
    Case{"cobrir", T::Present, "cubro cobres cobre cobrimos cobris cobrem"},
    Case{"cobrir", T::Participle, "coberto"},
    Case{"requerer", T::Preterite,
         "requeri requereste requereu requeremos requerestes requereram"}};

// Compounds follow their model, with the accents a prefix brings.
const Case kCompounds[] = {
    Case{"manter", T::Present, "mantenho manténs mantém mantemos mantendes mantêm"},
    Case{"manter", T::Imperative, "mantém mantenha mantenhamos mantende mantenham"},
    Case{"deter", T::Preterite, "detive detiveste deteve detivemos detivestes detiveram"},
    Case{"obter", T::Present, "obtenho obténs obtém obtemos obtendes obtêm"},
    Case{"convir", T::Present, "convenho convéns convém convimos convindes convêm"},
    Case{"intervir", T::Preterite,
         "intervim intervieste interveio interviemos interviestes intervieram"},
    Case{"compor", T::Present, "componho compões compõe compomos compondes compõem"},
    Case{"compor", T::Preterite, "compus compuseste compôs compusemos compusestes compuseram"},
    Case{"compor", T::PersonalInfinitive, "compor compores compor compormos compordes comporem"},
    Case{"supor", T::Participle, "suposto"},
    Case{"dispor", T::SubjImperfect,
         "dispusesse dispusesses dispusesse dispuséssemos dispusésseis dispusessem"},
    Case{"propor", T::Future, "proporei proporás proporá proporemos proporeis proporão"},
    Case{"desfazer", T::Participle, "desfeito"},
    Case{"satisfazer", T::Present,
         "satisfaço satisfazes satisfaz satisfazemos satisfazeis satisfazem"},
    Case{"contradizer", T::Preterite,
         "contradisse contradisseste contradisse contradissemos contradissestes contradisseram"},
    Case{"prever", T::Present, "prevejo prevês prevê prevemos prevedes preveem"},
    Case{"rever", T::Participle, "revisto"},
    Case{"reler", T::Present, "releio relês relê relemos reledes releem"},
    Case{"sorrir", T::Present, "sorrio sorris sorri sorrimos sorrides sorriem"},
    Case{"impedir", T::Present, "impeço impedes impede impedimos impedis impedem"},
    Case{"reobter", T::Present, "reobtenho reobténs reobtém reobtemos reobtendes reobtêm"},
    Case{"devir", T::Present, "devenho devéns devém devimos devindes devêm"},
    Case{"bem-querer", T::Participle, "bem-querido bem-quisto"},
    Case{"desprazer", T::Preterite,
         "desprazi desprazeste desprazeu desprazemos desprazestes desprazeram"},
    Case{"adormir", T::Present, "adurmo adormes adorme adormimos adormis adormem"},
    Case{"equivaler", T::Present, "equivalho equivales equivale equivalemos equivaleis equivalem"}};

// Each table becomes a suite whose name prefixes its tests, as in Regular/KnownAnswers.Forms/3. No
// name generator is given, so the suffix is the row's index in its array, and inserting a row
// renumbers every later test of that suite. The printed parameter from PrintTo is what tells which
// verb and tense failed.
INSTANTIATE_TEST_SUITE_P(Regular, KnownAnswers, ::testing::ValuesIn(kRegular));
// These rows check only the tenses where the stem's last consonant is respelled before the ending;
// for example, ficar gives fiquei in the preterite. The other tenses of these verbs have no row in
// this table.
INSTANTIATE_TEST_SUITE_P(Spelling, KnownAnswers, ::testing::ValuesIn(kSpelling));
// Stem-vowel rows share this table with verbs that carry an accent on the stem, as in saúdo
// against saudamos. This table feeds the coverage test, so a verb of the irregular table may have
// its only rows here.
INSTANTIATE_TEST_SUITE_P(Classes, KnownAnswers, ::testing::ValuesIn(kClasses));
// Defective rows spell each missing person as —. A row such as falir's imperative, "— — — fali —",
// therefore checks both which persons exist and where they sit in the order.
INSTANTIATE_TEST_SUITE_P(Defective, KnownAnswers, ::testing::ValuesIn(kDefective));
// kIrregular also holds defective rows (adequar, ruir, aturdir) after its own comment. Putting
// them here instead of in kDefective changes only the suite they report under, because both tables
// feed the coverage test.
INSTANTIATE_TEST_SUITE_P(Irregular, KnownAnswers, ::testing::ValuesIn(kIrregular));
// Compound rows check that a prefixed verb follows its model with the accents the prefix brings,
// as in manter's "manténs" against ter's "tens". A compound listed in the irregular table needs a
// row in this table or in one of the other three covered tables.
INSTANTIATE_TEST_SUITE_P(Compounds, KnownAnswers, ::testing::ValuesIn(kCompounds));

// Every verb of the irregular table has known answers of its own.
TEST(KnownAnswerCoverage, EveryIrregularVerbIsChecked) {
    // Every verb named by a row of the four tables below. Duplicates collapse, since a verb has
    // one row per tense it checks.
    std::set<std::string> checked;
    // Only these four tables count: a verb whose rows are all in kRegular or kSpelling would still
    // fail the check if the irregular table listed it. The spans only view the static arrays, and
    // nothing is copied.
    for (const auto& table : {std::span<const Case>(kIrregular), std::span<const Case>(kCompounds),
                              std::span<const Case>(kDefective), std::span<const Case>(kClasses)})
        for (const Case& c : table) checked.insert(c.verb);
    // Walks every key of the irregular table as loaded from the data directory. A key with no row
    // in the four tables fails here and prints its verb, so an irregular verb added to the data
    // without known answers is caught. count on a set returns only 0 or 1, so this checks
    // membership alone, and a row for a verb the table lacks raises nothing.
    for (const auto& [verb, entry] : TestConjugator().paradigms().irregular)
        EXPECT_TRUE(checked.count(verb)) << verb;
}

}  // namespace
}  // namespace lusaflex::dictgen
