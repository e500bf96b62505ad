#!/usr/bin/env bash
# Runs lusaflex-dict as a user would: the dictionary beside the binary or
# named by --dir anywhere on the line; exit codes and where messages go.
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FALHOU: $*" >&2; exit 1; }

printf 'amar xmi xp amo amas\tamo\nbeber xp bebo\n' >"$work/src.txt"
"$tool" build "$work/src.txt" "$work" >"$work/out" 2>"$work/err" || fail "build: $(cat "$work/err")"
grep -qx '2 linhas, 3 registros' "$work/out" || fail "build: $(cat "$work/out")"

out=$("$tool" lookup amo --dir "$work") || fail "lookup --dir depois"
[ "$(printf '%s\n' "$out" | head -1)" = "Verbo conjugado: AMAR" ] || fail "lookup: $out"
out=$("$tool" --dir "$work" lookup beber) || fail "lookup --dir antes"
printf '%s\n' "$out" | grep -q $'\033' && fail "cores fora de um terminal"

# Beside the binary: a copy of the tool in the dictionary's folder.
cp "$tool" "$work/lusaflex-dict"
"$work/lusaflex-dict" check >"$work/out" || fail "check ao lado do programa"
"$work/lusaflex-dict" lookup zebra >"$work/out"
[ $? -eq 1 ] || fail "não encontrada deve sair com 1"
grep -q 'Palavra não encontrada!' "$work/out" || fail "relatório: $(cat "$work/out")"

printf 'x' >>"$work/pldef"
"$work/lusaflex-dict" check >"$work/out" 2>"$work/err"
[ $? -eq 1 ] || fail "check de índice com fragmento deve sair com 1"
grep -q "$work/pldef" "$work/err" || fail "check não nomeia o arquivo: $(cat "$work/err")"

# A form of two verbs: the third file, named under the title; damaged, a
# warning on stderr and the conjugation all the same.
mkdir "$work/dois"
printf 'ir xp vou\tfui\nser xp sou\t!fui\n' >"$work/dois/src.txt"
"$tool" build "$work/dois/src.txt" "$work/dois" >"$work/out" || fail "build de ploutros"
grep -qx '2 linhas, 3 registros, 1 registros em ploutros' "$work/out" || fail "build: $(cat "$work/out")"
"$tool" --dir "$work/dois" check >/dev/null || fail "check de ploutros"
out=$("$tool" --dir "$work/dois" lookup '“Fui”') || fail "lookup de fui"
[ "$(printf '%s\n' "$out" | sed -n 2p)" = "Também forma de: IR" ] || fail "lookup de fui: $out"
printf 'x' >>"$work/dois/ploutros"
"$tool" --dir "$work/dois" check >/dev/null 2>"$work/err"
[ $? -eq 1 ] || fail "check de ploutros com fragmento deve sair com 1"
grep -q "$work/dois/ploutros" "$work/err" || fail "check não nomeia ploutros: $(cat "$work/err")"
printf 'fui                  *00009999' >"$work/dois/ploutros"
out=$("$tool" --dir "$work/dois" lookup fui 2>"$work/err") || fail "ploutros danificado impede a consulta"
[ "$(printf '%s\n' "$out" | head -1)" = "Verbo conjugado: SER" ] || fail "lookup: $out"
printf '%s\n' "$out" | grep -q 'Também' && fail "linha de outros verbos com ploutros danificado"
grep -q 'aviso' "$work/err" || fail "sem aviso de ploutros danificado: $(cat "$work/err")"

# The folder as the last argument, as a new user types it; a folder to build
# into need not exist.
"$tool" build "$work/src.txt" "$work/novo/dic" >/dev/null 2>"$work/err" || fail "build numa pasta nova: $(cat "$work/err")"
for command in check dump; do
    "$tool" "$command" "$work/novo/dic" >"$work/out" 2>"$work/err" || fail "$command PASTA: $(cat "$work/err")"
done
grep -q $'^amo\t' "$work/out" || fail "dump PASTA: $(cat "$work/out")"
"$tool" check "$work/novo" >/dev/null 2>"$work/err"
[ $? -eq 1 ] || fail "check de uma pasta sem dicionário deve sair com 1"
grep -q "$work/novo/pldef" "$work/err" || fail "check PASTA não nomeia o arquivo: $(cat "$work/err")"
"$tool" --dir "$work" check "$work/novo/dic" >/dev/null 2>"$work/err"
[ $? -eq 2 ] || fail "duas pastas diferentes devem sair com 2"

# lookup --json: one object that a JSON parser reads back, for a word found, a
# word of two verbs, a word not found and a damaged dictionary, with the exit
# codes of the pane's lookup.
json_field() {  # FILE EXPRESSION: the expression over the parsed object, or failure
    python3 -c 'import json, sys; o = json.load(open(sys.argv[1])); print(eval(sys.argv[2]))' "$1" "$2"
}
"$tool" --dir "$work/novo/dic" lookup --json amo >"$work/json"
[ $? -eq 0 ] || fail "lookup --json de uma forma deve sair com 0"
[ "$(json_field "$work/json" 'o["verb"], o["matches"][0]["person"], o["matches"][0]["tense"]')" = "('amar', 'eu', 'presente')" ] \
    || fail "lookup --json amo: $(cat "$work/json")"
[ "$(wc -l <"$work/json")" -eq 1 ] || fail "lookup --json: mais de uma linha"
"$tool" --dir "$work/dois" lookup fora --json >"$work/json" 2>/dev/null
[ $? -eq 1 ] || fail "lookup --json de palavra não encontrada deve sair com 1"
[ "$(json_field "$work/json" 'o["verb"], o["word"], o["matches"]')" = "(None, 'fora', [])" ] \
    || fail "lookup --json não encontrada: $(cat "$work/json")"
mkdir "$work/json-dois"
printf 'ir xmi xpp fui foste	fui
ser xmi xpp fui foste	!fui
' >"$work/json-dois/src.txt"
"$tool" build "$work/json-dois/src.txt" "$work/json-dois" >/dev/null || fail "build de json-dois"
"$tool" --dir "$work/json-dois" lookup --json '"Fui"' >"$work/json" || fail "lookup --json fui"
[ "$(json_field "$work/json" '[(m["verb"], m["person"]) for m in o["matches"]], o["others"]')" = "([('ser', 'eu'), ('ir', 'eu')], ['ir'])" ] \
    || fail "lookup --json de dois verbos: $(cat "$work/json")"
# A key with a quote and a backslash, escaped in the object.
printf '%s' 'fu"i\                *00009999' >"$work/json-dois/pldef"
"$tool" --dir "$work/json-dois" lookup --json 'fu"i\' >"$work/json" 2>/dev/null
[ $? -eq 2 ] || fail "lookup --json de dicionário danificado deve sair com 2"
[ "$(json_field "$work/json" 'o["verb"], o["word"], o["damage"]["file"], o["damage"]["place"]')" = "(None, 'fu\"i\\\\', 'pldef', 'registro 1')" ] \
    || fail "lookup --json danificado: $(cat "$work/json")"
"$tool" --dir "$work" --json check >/dev/null 2>&1
[ $? -eq 2 ] || fail "--json fora de lookup deve sair com 2"

"$tool" >/dev/null 2>"$work/err"
[ $? -eq 2 ] || fail "sem comando deve sair com 2"
grep -q 'uso:' "$work/err" || fail "sem uso"
"$tool" lookup --dir >/dev/null 2>&1
[ $? -eq 2 ] || fail "--dir sem pasta deve sair com 2"
echo ok
