#!/usr/bin/env python3
"""Proposes the verbs of the pt_BR word list to leave out of the inventory
(dictgen/data/spurious.txt): a verb that no second source attests (neither
the wbrazilian nor the wportuguese word list has its infinitive) whose forms
are other, frequent words of real prose (frequency.txt), frequent forms it
shares with other verbs, or the unaccented spelling of a frequent form of
another verb, while the forms only a verb has
(infinitive, gerund, preterite, imperfect, future, conditional, imperfect
subjunctive, and the participles the word lists do not hold as words) show
little use of it; or whose forms (participles aside) the
word lists hold as words though no verb they know has them: another word
(intestino, raiva, pista).

usage: review_spurious.py LINES FREQUENCY WORDLIST... > proposal.txt
LINES is the output of `lusaflex-dictgen --linhas DATA DIC AFF`.
Every proposal is reviewed by hand before it goes into spurious.txt.
"""
import collections
import sys
import unicodedata

TAGS = set("xmi xp xpi xpp xpmqp xfpr xfp xs xf xi xa xfn xip xg xpa".split())
MOODS = {"xmi", "xs", "xi", "xfn"}
VERB_ONLY = {("xfn", "xg"), ("xmi", "xpp"), ("xmi", "xpi"), ("xmi", "xfpr"), ("xmi", "xfp"),
             ("xs", "xpi")}
MIN_COUNT = 5      # a word met at least this often is "frequent"
USE_RATIO = 4      # the verb's own use must reach a quarter of the word's count


def plain(word):
    decomposed = unicodedata.normalize("NFD", word.replace("ç", "c"))
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def read_lines(path):
    verbs = {}
    for line in open(path, encoding="utf-8"):
        tokens = line.split()
        slots = collections.defaultdict(list)
        mood = tense = None
        for token in tokens[1:]:
            if token in MOODS:
                mood = token
            elif token in TAGS:
                tense = token
            elif token != "—":
                slots[(mood, tense)].append(token)
        forms = {f for fs in slots.values() for f in fs}
        participles = set(slots[("xfn", "xpa")])
        for participle in slots[("xfn", "xpa")]:
            if participle.endswith("o"):
                participles.update({participle[:-1] + "a", participle + "s", participle[:-1] + "as"})
        verb_only = {tokens[0]} | {f for key in VERB_ONLY for f in slots[key]}
        verbs[tokens[0]] = ((forms | participles) - {tokens[0]}, verb_only, participles)
    return verbs


def main(lines_path, frequency_path, *wordlists):
    verbs = read_lines(lines_path)
    counts = {}
    for line in open(frequency_path, encoding="utf-8"):
        if not line.startswith("#"):
            word, count = line.split()
            counts[word] = int(count)
    attested = set()
    for path in wordlists:
        attested.update(w.strip() for w in open(path, encoding="utf-8"))
    owners = collections.defaultdict(set)
    for verb, (forms, _, _) in verbs.items():
        for form in forms | {verb}:
            owners[form].add(verb)
    # The unaccented spelling of a frequent accented word: fara ← fará.
    accented = collections.Counter()
    for word, count in counts.items():
        if plain(word) != word:
            accented[plain(word)] += count
    for verb in sorted(verbs):
        if verb in attested:
            continue
        forms, verb_only, participles = verbs[verb]
        # A participle the word lists do not hold as a word of their own
        # (inalterado, ilimitado) is the verb's own as well: prose that writes
        # "hachurados" or "cabeada" uses the verb.
        verb_only = verb_only | (participles - attested)
        use = sum(counts.get(f, 0) for f in verb_only)
        evidence = []
        for form in sorted(forms):
            # A form only this verb has, or one it shares with verbs that a
            # second source attests (recai: recair, not recar), counts against
            # it unless it is one of the forms only a verb can be.
            competing = accented.get(form, 0)
            if form not in verb_only:
                competing += counts.get(form, 0)
            if competing >= MIN_COUNT and use * USE_RATIO < competing:
                evidence.append((competing, form))
            elif (form in attested and form not in verb_only and form not in participles
                  and not any(o in attested for o in owners[form]) and use < MIN_COUNT):
                # The word lists hold it, yet not as a form of any verb they
                # know: another word (intestino, raiva, pista).
                evidence.append((0, form))
        if evidence:
            words = " ".join(f"{form}={count or 'lista'}"
                             for count, form in sorted(evidence, reverse=True)[:4])
            print(f"espurio {verb}: {words} uso={use}")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
