#!/bin/sh
# Looks conjugated forms up in the generated dictionary with the command-line
# tool and checks which verb each one shows and, where a row names them, the
# other verbs of the form listed under the title.
# usage: lookup_forms.sh LUSAFLEX_DICT STAGE_DIR
set -u
tool=$1
dir=$2
failed=0
while read -r word verb others; do
    [ -z "$word" ] && continue
    case "$word" in "#"*) continue ;; esac
    out=$("$tool" --dir "$dir" lookup "$word")
    shown=$(printf '%s\n' "$out" | head -n 1)
    second=$(printf '%s\n' "$out" | sed -n 2p)
    if [ -n "$others" ] && [ "$second" != "Também forma de: $others" ]; then
        echo "$word: esperado 'Também forma de: $others', veio: $second"
        failed=1
    fi
    case "$second" in
        "Também forma de:"*) [ -z "$others" ] && { echo "$word: não esperava $second"; failed=1; } ;;
    esac
    expected="Verbo conjugado: $verb"
    # "-": a word that is no verb form and must not open one.
    [ "$verb" = "-" ] && expected="Palavra não encontrada!"
    if [ "$shown" != "$expected" ]; then
        echo "$word: esperado $verb, veio: $shown"
        failed=1
    fi
done <<'TABLE'
fui SER IR
foi SER IR
fosse SER IR, FOSSAR
sou SER
vimos VER VIR
vir VIR VER
vier VIR
fizemos FAZER
cantávamos CANTAR
pus PÔR
pôs PÔR
compôs COMPOR
mantém MANTER
detive DETER
convém CONVIR
sigo SEGUIR
durmo DORMIR
constrói CONSTRUIR
passeio PASSEAR
odeio ODIAR
averíguo AVERIGUAR
saímos SAIR
fiquei FICAR
comecei COMEÇAR
conheço CONHECER
protejo PROTEGER
tenho TER
hei HAVER
vou IR
trouxe TRAZER
pôde PODER
quis QUERER
soube SABER
coube CABER
leem LER
deem DAR
ouço OUVIR
peço PEDIR
meço MEDIR
rio RIR
provejo PROVER
requeiro REQUERER
reouve REAVER REOUVER, REOUVIR
aceito ACEITAR
# every participle form, both participles
feita FAZER
criados CRIAR
descritos DESCREVER
impressas IMPRIMIR
inserto INSERIR INSERTAR
# a shared form opens the verb real prose uses
segue SEGUIR SEGAR
vivem VIVER
amando AMAR AMANDAR
comendo COMER
ative ATIVAR ATER
vende VENDER VENDAR
imprime IMPRIMIR
acabe ACABAR ACABER
une UNIR
compile COMPILAR
sente SENTIR SENTAR
# frequent words that are no verb form
ele -
onde -
antes -
desde -
aquele -
sistema -
por -
esta -
# stems clitic pronouns leave, typed alone or with their pronouns
fazê-lo FAZER
lembre-se LEMBRAR
dá-lhe DAR
dir-te-ei DIZER
vendeu-a VENDER
sentemo-nos SENTAR
fazê FAZER
faze FAZER
amá AMAR
ama AMAR
pô PÔR
compô COMPOR
parti PARTIR
possuí POSSUIR
dir DIZER
far FAZER
trar TRAZER
vamo IR
sentemo SENTAR
fê FAZER
# typed without accents
sera SER
sao SER
vao IR
pudessemos PODER
trouxeramos TRAZER
fara FAZER
para PARAR PARIR
é SER
«fizemos», FAZER
# spellings before 1990
vêem VER
dêem DAR
lêem LER
crêem CRER
pára PARAR
apóio APOIAR
vôo VOAR
agüentar AGUENTAR
freqüentam FREQUENTAR
argüi ARGUIR
averigúe AVERIGUAR
# paradigm fixes
comprazeu COMPRAZER
adequemos ADEQUAR
adéquo ADEQUAR
dize DIZER
imolar IMOLAR
ziguezagueia ZIGUEZAGUEAR
# Portugal: the mute c or p before the agreement, the perfect's -ámos
activa ATIVAR
efectuar EFETUAR
efectuássemos EFETUAR
seleccionado SELECIONAR
actualizar ATUALIZAR
inspeccionar INSPECIONAR
adoptar ADOTAR
amámos AMAR
cantámos CANTAR
activámos ATIVAR
acto -
direccionar DIRECIONAR
# a verb that prose or a second list knows before a rare homograph
desfaça DESFAZER DESFAÇAR
rebata REBATER REBATAR
# verbs prose uses through their participles alone
cabeada CABEAR
hachurados HACHURAR
TABLE
exit $failed
