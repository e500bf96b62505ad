#!/bin/sh
# Looks conjugated forms up in the generated dictionary with the command-line
# tool and checks which verb each one shows.
# usage: lookup_forms.sh LUSAFLEX_DICT STAGE_DIR
set -u
tool=$1
dir=$2
failed=0
while read -r word verb; do
    [ -z "$word" ] && continue
    shown=$("$tool" --dir "$dir" lookup "$word" | head -n 1)
    if [ "$shown" != "Verbo conjugado: $verb" ]; then
        echo "$word: esperado $verb, veio: $shown"
        failed=1
    fi
done <<'TABLE'
fui SER
foi SER
fosse SER
sou SER
vimos VER
vir VIR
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
reouve REAVER
aceito ACEITAR
TABLE
exit $failed
