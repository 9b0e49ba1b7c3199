#!/usr/bin/env python3
"""Passes every word of assets/data/words.csv and every category name through hunspell.

Prints each language's pass rate and the words its dictionary does not know. A miss is not
necessarily wrong: dictionaries lack many compounds, inflections and everyday words. Read each one;
mend it in words.csv if it is wrong, or add it to tools/spelling_confirmed.tsv with the reason it
stands. Confirmed misses are listed apart, so that only the unread ones call for attention.

Needs hunspell and the dictionaries below. On Debian: apt-get install hunspell hunspell-en-us
hunspell-de-de hunspell-es hunspell-fr-classical hunspell-it hunspell-nl hunspell-pl hunspell-pt-pt
hunspell-pt-br hunspell-sv hunspell-tr. Exits 1 while a miss is neither mended nor confirmed.
"""

import argparse
import csv
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "assets" / "data"
CONFIRMED = Path(__file__).resolve().parent / "spelling_confirmed.tsv"
DICTIONARIES = Path("/usr/share/hunspell")

# The dictionary that judges each language of the tables.
DICTIONARY = {
    "en": "en_US",
    "de": "de_DE",
    "es": "es_ES",
    "fr": "fr_FR",
    "it": "it_IT",
    "nl": "nl_NL",
    "pl": "pl_PL",
    "pt": "pt_PT",
    "pt-br": "pt_BR",
    "sv": "sv_SE",
    "tr": "tr_TR",
}


def lower(word, language):
    """The tables hold capitals; dictionaries hold the lower case that a language's own rules give."""
    if language == "tr":
        word = word.replace("İ", "i").replace("I", "ı")
    return word.lower()


def upper(word, language):
    if language == "tr":
        word = word.replace("i", "İ").replace("ı", "I")
    return word.upper()


def capitalised(word, language):
    """Nouns in German, names of countries everywhere. Dutch writes a leading IJ as one letter."""
    low = lower(word, language)
    if language == "nl" and low.startswith("ij"):
        return "IJ" + low[2:]
    if language == "tr" and low.startswith("i"):
        return "İ" + low[1:]
    return low[:1].upper() + low[1:]


def spellings(word, language):
    """The ways a word in capitals may be written in running text; it passes if one of them does."""
    forms = []
    for part in (lower(word, language), capitalised(word, language)):
        forms.append(part)
        # Capitals write ß as SS, so a German SS may be either.
        if language == "de" and "ss" in part:
            forms.append(part.replace("ss", "ß"))
    # Several words: each may be capitalised on its own (PAÍSES BAJOS, ROTE BETE).
    if " " in word:
        forms.append(" ".join(capitalised(piece, language) for piece in word.split(" ")))
    return list(dict.fromkeys(forms))


def known(forms, language):
    """Which of the forms hunspell accepts whole, every token of it."""
    dictionary = str(DICTIONARIES / DICTIONARY[language])
    # Pipe mode answers token by token and closes each input line with an empty line.
    text = "".join("^" + form + "\n" for form in forms)
    answer = subprocess.run(
        ["hunspell", "-a", "-i", "utf-8", "-d", dictionary],
        input=text,
        capture_output=True,
        text=True,
        encoding="utf-8",
        check=True,
    ).stdout.split("\n")[1:]
    accepted, verdicts, line_number = set(), [], 0
    for line in answer:
        if line_number == len(forms):
            break
        if line:
            verdicts.append(line[:1] in "*+-")
            continue
        if verdicts and all(verdicts):
            accepted.add(forms[line_number])
        verdicts, line_number = [], line_number + 1
    return accepted


def read_confirmed():
    confirmed = {}
    if CONFIRMED.exists():
        for line in CONFIRMED.read_text(encoding="utf-8").splitlines():
            if line.strip() and not line.startswith("#"):
                language, word, *_ = line.split("\t")
                confirmed.setdefault(language, set()).add(word)
    return confirmed


def read_words():
    """Each language's words, as (where, word), the category names included."""
    words = {language: [] for language in DICTIONARY}
    with open(DATA / "words.csv", encoding="utf-8", newline="") as file:
        for row in csv.DictReader(file):
            for language in DICTIONARY:
                if row[language]:
                    words[language].append((row["id"], row[language]))
    with open(DATA / "categories.csv", encoding="utf-8", newline="") as file:
        for row in csv.DictReader(file):
            for language in DICTIONARY:
                name = row[language].replace("&", " ")
                for piece in name.split():
                    words[language].append(("category " + row["id"], upper(piece, language)))
    return words


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("languages", nargs="*", metavar="code", help="languages to check, all by default")
    languages = parser.parse_args().languages or list(DICTIONARY)
    if unknown := [code for code in languages if code not in DICTIONARY]:
        parser.error("unknown language " + ", ".join(unknown))
    missing = [DICTIONARY[code] for code in languages]
    missing = [name for name in missing if not (DICTIONARIES / f"{name}.dic").exists()]
    if missing:
        sys.exit(f"{DICTIONARIES} lacks the dictionaries " + ", ".join(missing))
    words, confirmed, unread = read_words(), read_confirmed(), 0
    for language in languages:
        entries = words[language]
        forms = {word: spellings(word, language) for _, word in entries}
        accepted = known([form for all_forms in forms.values() for form in all_forms], language)
        misses = [(where, word) for where, word in entries if not accepted.intersection(forms[word])]
        passed = len(entries) - len(misses)
        names = sum(where.startswith("category") for where, _ in entries)
        print(
            f"{language}: {passed} of {len(entries)} known, {100 * passed / len(entries):.1f}%"
            f" ({len(entries) - names} words and {names} from the category names)"
        )
        mine = confirmed.get(language, set())
        for label, chosen in (("confirmed", True), ("to read", False)):
            listed = [f"{word} ({where})" for where, word in misses if (word in mine) == chosen]
            if listed:
                print(f"  {label}: " + ", ".join(listed))
        unread += sum(word not in mine for _, word in misses)
    return 1 if unread else 0


if __name__ == "__main__":
    sys.exit(main())
