#!/usr/bin/env python3
"""Builds the shipped content bundle from the sources in content/.

Authors name words by their text; this turns them into paragraph texts and
word positions, so that no index is ever counted by hand. See
content/README.md for the source format. Standard library only.
"""

import argparse
import json
import os
import re
import sys
import unicodedata
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Word segmentation, the same rules the app applies to a paragraph.
SPACE = re.compile(r"\s+")
ENUMERATOR = re.compile(r"^\([\u05D0-\u05EA]{1,2}\)[.,:;]?$")
EDGE_START = re.compile("^[\"'\u05F4(\\[{\u00AB\u201E\u201C*]+")
EDGE_END = re.compile("[\"\u05F4?!,.:;)\\]}\u00BB\u201C\u201D\u2026*]+$")
PARENS = re.compile(r"[()]")
DASHES = re.compile("^[-\u05BE\u2013\u2014\u2026]+$")
# What the practice screen strips from a sentence piece to find its word.
PIECE_PUNCTUATION = re.compile(r"[,.:;?!]")


def word_of(piece):
    if ENUMERATOR.match(piece):
        return None
    word = EDGE_START.sub("", piece, count=1)
    word = EDGE_END.sub("", word, count=1)
    word = PARENS.sub("", word)
    if not word or DASHES.match(word):
        return None
    return word


def words(text):
    pieces = SPACE.split(text.strip())
    return [w for w in (word_of(p) for p in pieces) if w is not None]


class Problems:
    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, message):
        self.errors.append(message)

    def warn(self, message):
        self.warnings.append(message)


def load_json(path, problems):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        problems.error(f"{path}: {e}")
        return None


def slug_of(text_id):
    return text_id[3:].replace("_", "-")


class TextBuilder:
    """Turns one text source into the bundle's text record and its drafts."""

    def __init__(self, source, path, problems):
        self.source = source
        self.path = path
        self.problems = problems
        self.paragraph_words = {}  # paragraph key -> list of words
        self.keys = []  # paragraph keys in order

    def error(self, message):
        self.problems.error(f"{self.path}: {message}")

    def build(self):
        src = self.source
        text_id = src.get("id")
        if not isinstance(text_id, str) or not text_id.startswith("tx_"):
            self.error('"id" must be a text id beginning with "tx_"')
            return None
        out = {"id": text_id}
        for key in ("kind", "title", "source"):
            if key in src:
                out[key] = src[key]
        sections, sentences = self.sections(src.get("sections", []))
        out["sections"] = sections
        passages, questions = self.passages(slug_of(text_id), src.get("passages", []))
        out["passages"] = passages
        out["phrases"] = [self.phrase(i, p) for i, p in enumerate(src.get("phrases", []))]
        out["senses"] = [self.mark("senses", i, m) for i, m in enumerate(src.get("senses", []))]
        out["wordGlosses"] = [
            self.mark("wordGlosses", i, m) for i, m in enumerate(src.get("wordGlosses", []))
        ]
        out["sentences"] = sentences
        out["questions"] = questions
        return out

    def sections(self, sections):
        built, sentences = [], []
        seen_ids = set()
        for s, section in enumerate(sections):
            sid = section.get("id")
            if not isinstance(sid, str) or ":" in sid or sid in seen_ids:
                self.error(f"sections[{s}]: a unique section id without ':' is needed")
                continue
            seen_ids.add(sid)
            paragraphs = []
            for n, paragraph in enumerate(section.get("paragraphs", []), start=1):
                key = f"{sid}:{n}"
                texts, para_words = [], []
                for j, sentence in enumerate(paragraph):
                    yi = sentence.get("yi", "").strip()
                    sentence_words = words(yi)
                    if not sentence_words:
                        self.error(f"{key} sentence {j + 1}: no words")
                        continue
                    for lang in ("he", "en"):
                        if not sentence.get(lang):
                            self.error(f"{key} sentence {j + 1}: no {lang} translation")
                    record = {
                        "at": key,
                        "from": len(para_words),
                        "to": len(para_words) + len(sentence_words) - 1,
                        "gloss": {"he": sentence.get("he", ""), "en": sentence.get("en", "")},
                    }
                    if "draft" in sentence:
                        record["draft"] = sentence["draft"]
                    sentences.append(record)
                    texts.append(yi)
                    para_words.extend(sentence_words)
                paragraphs.append(" ".join(texts))
                self.paragraph_words[key] = para_words
                self.keys.append(key)
            built.append({"id": sid, "label": section.get("label", ""), "paragraphs": paragraphs})
        return built, sentences

    def passages(self, slug, passages):
        built, questions = [], []
        covered = 0  # paragraphs covered so far, in order
        for p, passage in enumerate(passages, start=1):
            pid = f"{slug}/{p:02d}"
            start, end = passage.get("from"), passage.get("to")
            if start not in self.paragraph_words or end not in self.paragraph_words:
                self.error(f"passage {pid}: from/to must name paragraphs")
                continue
            a, b = self.keys.index(start), self.keys.index(end)
            if a != covered or b < a:
                self.error(f"passage {pid}: must start at {self.keys[covered] if covered < len(self.keys) else 'the end'} and not end before it starts")
            covered = b + 1
            count = sum(len(self.paragraph_words[k]) for k in self.keys[a : b + 1])
            if not 30 <= count <= 130:
                self.problems.warn(f"{self.path}: passage {pid} has {count} words")
            built.append({"id": pid, "from": start, "to": end})
            q = passage.get("question")
            if not isinstance(q, dict):
                self.error(f"passage {pid}: no question")
                continue
            options = q.get("options", [])
            answer = q.get("answerIndex")
            if len(options) != 4 or not isinstance(answer, int) or not 0 <= answer < 4:
                self.error(f"passage {pid}: a question needs four options and an answerIndex in 0..3")
            question = {"passage": pid}
            question.update(q)
            questions.append(question)
        if covered != len(self.keys):
            self.error("the passages must cover every paragraph")
        return built, questions

    def position(self, where, at, word, nth):
        para_words = self.paragraph_words.get(at)
        if para_words is None:
            self.error(f'{where}: "{at}" names no paragraph')
            return None
        found = [i for i, w in enumerate(para_words) if w == word]
        if len(found) < nth:
            self.error(f'{where}: "{word}" #{nth} is not a word of {at}')
            return None
        return found[nth - 1]

    def phrase(self, i, phrase):
        where = f"phrases[{i}]"
        at = phrase.get("at")
        listed = phrase.get("words", [])
        out = dict(phrase)
        if all(isinstance(w, int) for w in listed):
            return out
        indexes = []
        first = self.position(where, at, listed[0], phrase.get("nth", 1)) if listed else None
        if first is None:
            self.error(f"{where}: no words")
            return out
        indexes.append(first)
        para_words = self.paragraph_words[at]
        for w in listed[1:]:
            following = [j for j in range(indexes[-1] + 1, len(para_words)) if para_words[j] == w]
            if not following:
                self.error(f'{where}: "{w}" does not follow in {at}')
                return out
            indexes.append(following[0])
        out.pop("nth", None)
        out["words"] = indexes
        return out

    def mark(self, field, i, mark):
        where = f"{field}[{i}]"
        out = dict(mark)
        at = out.pop("at", None)
        word = out.pop("word", None)
        nth = out.pop("nth", 1)
        if "index" in out:
            index = out.pop("index")
        else:
            index = self.position(where, at, word, nth)
        return {"at": f"{at}:{index}", **out}


def merge_lexicons(files, problems):
    merged = {}  # id -> lexeme, in first-seen order
    origin = {}
    for path in files:
        data = load_json(path, problems)
        if data is None:
            continue
        for lexeme in data.get("lexemes", []):
            lid = lexeme.get("id")
            if lid not in merged:
                merged[lid] = json.loads(json.dumps(lexeme))
                origin[lid] = path.name
                continue
            kept = merged[lid]
            for key in ("hasidic", "pos", "loshnKoydesh"):
                if kept.get(key) != lexeme.get(key):
                    problems.error(
                        f'lexeme {lid}: "{key}" differs between {origin[lid]} and {path.name}'
                    )
            if kept.get("gloss") != lexeme.get("gloss"):
                problems.warn(f"lexeme {lid}: the gloss of {origin[lid]} is kept, not {path.name}'s")
            if lexeme.get("draft"):
                kept["draft"] = True
            forms = kept.setdefault("forms", [])
            known = {f["form"] for f in forms}
            for form in lexeme.get("forms", []):
                if form["form"] not in known:
                    forms.append(form)
                    known.add(form["form"])
            senses = kept.setdefault("senses", [])
            sense_ids = {s["id"] for s in senses}
            for sense in lexeme.get("senses", []):
                if sense["id"] not in sense_ids:
                    senses.append(sense)
                    sense_ids.add(sense["id"])
            for key in ("forms", "senses"):
                if not kept[key]:
                    del kept[key]
    by_spelling = {}
    for lexeme in merged.values():
        for spelling in [lexeme.get("hasidic")] + [f["form"] for f in lexeme.get("forms", [])]:
            for other in by_spelling.get(spelling, []):
                if other["id"] != lexeme["id"] and other.get("gloss") == lexeme.get("gloss"):
                    problems.warn(
                        f'"{spelling}" is both {other["id"]} and {lexeme["id"]} with one gloss'
                    )
            by_spelling.setdefault(spelling, []).append(lexeme)
    return list(merged.values())


def letters_of(pointed):
    """The plain letters of a pointed spelling: what it must spell."""
    return "".join(
        c for c in unicodedata.normalize("NFD", pointed) if not ("\u0591" <= c <= "\u05C7" and c != "\u05BE")
    )


def check_pointing(where, word, pointed, problems):
    if letters_of(pointed) != word:
        problems.error(f'{where}: the pointed "{pointed}" does not spell "{word}"')


def merge_pointed(files, problems):
    """Pointed spellings by word form, shared by all texts."""
    merged, origin = {}, {}
    for path in files:
        data = load_json(path, problems)
        if data is None:
            continue
        for form, pointed in data.get("forms", {}).items():
            check_pointing(f"{path.name}: {form}", form, pointed, problems)
            if form in merged and merged[form] != pointed:
                problems.error(
                    f'pointed "{form}": {origin[form]} has "{merged[form]}", {path.name} "{pointed}"'
                )
                continue
            merged[form], origin[form] = pointed, path.name
    return merged


def apply_pointed(text, drafts, pointed):
    """Gives every word of the text that the map points its pointed spelling,
    through the text's drafts (the app shows a draft entry's pointing even
    where the lexicon gives the meaning). A text's own pointing wins."""
    for section in text["sections"]:
        for paragraph in section["paragraphs"]:
            for word in words(paragraph):
                if word not in pointed:
                    continue
                entry = drafts.setdefault(word, {})
                entry.setdefault("nikud", pointed[word])


def merge_dictionaries(files, problems):
    merged = {"lemmas": {}, "forms": {}}
    for path in files:
        data = load_json(path, problems)
        if data is None:
            continue
        for part in ("lemmas", "forms"):
            for key, value in data.get(part, {}).items():
                if isinstance(value, dict) and "nikud" in value:
                    check_pointing(f"{path.name}: {part} {key}", key, value["nikud"], problems)
                if key in merged[part] and merged[part][key] != value:
                    problems.warn(f'dictionary {part} "{key}": the first entry is kept, not {path.name}\'s')
                    continue
                merged[part][key] = value
    return merged


def check_reading(reading, texts, problems):
    vowels = reading.get("vowels", {})
    paragraphs = {t["id"]: [p for s in t["sections"] for p in s["paragraphs"]] for t in texts}
    ids = set()
    for word in reading.get("words", []):
        wid = word.get("id")
        where = f"reading word {wid}"
        if wid in ids:
            problems.error(f"{where}: repeated id")
        ids.add(wid)
        for key in word.get("vowels", []):
            if key not in vowels:
                problems.error(f'{where}: no vowel rule "{key}"')
        if not word.get("distractors"):
            problems.error(f"{where}: no distractors")
        for d in word.get("distractors", []):
            if d.get("focus") not in vowels:
                problems.error(f'{where}: distractor focus "{d.get("focus")}" is no vowel rule')
        for source in word.get("sources", []):
            if source not in paragraphs:
                problems.error(f'{where}: source "{source}" is not a text')
            elif not any(word.get("word") in words(p) for p in paragraphs[source]):
                problems.error(f'{where}: "{word.get("word")}" is not a word of its source {source}')
        sentence = word.get("sentence")
        if sentence is None:
            continue
        if not any(sentence in p for s in word.get("sources", []) for p in paragraphs.get(s, [])):
            problems.error(f"{where}: its sentence is not in its sources")
        pieces = [PIECE_PUNCTUATION.sub("", piece) for piece in sentence.split(" ")]
        if word.get("word") not in pieces:
            problems.error(f'{where}: "{word.get("word")}" is not a piece of its sentence')


def build(content, only_texts, problems):
    meta_path = content / "meta.json"
    meta = load_json(meta_path, problems) if meta_path.exists() else {}
    meta = meta or {}
    text_files = {p.stem: p for p in sorted((content / "texts").glob("*.json"))}
    order = [t for t in meta.get("texts", []) if t in text_files]
    order += [t for t in text_files if t not in order]
    if only_texts:
        order = [t for t in order if t in only_texts]
    texts, drafts = [], {}
    for text_id in order:
        source = load_json(text_files[text_id], problems)
        if source is None:
            continue
        built = TextBuilder(source, text_files[text_id].name, problems).build()
        if built is not None:
            texts.append(built)
            drafts[built["id"]] = json.loads(json.dumps(source.get("drafts", {})))
            for form, entry in drafts[built["id"]].items():
                if "nikud" in entry:
                    check_pointing(f"{text_files[text_id].name}: draft {form}", form, entry["nikud"], problems)
    bundle = {"version": meta.get("version", ""), "release": meta.get("release", False)}
    lexemes = merge_lexicons(sorted((content / "lexicon").glob("*.json")), problems)
    bundle["lexicon"] = [{"lexemes": lexemes}]
    pointed = merge_pointed(sorted((content / "pointed").glob("*.json")), problems)
    for text in texts:
        apply_pointed(text, drafts[text["id"]], pointed)
    bundle["texts"] = texts
    bundle["drafts"] = {tid: entries for tid, entries in drafts.items() if entries}
    bundle["dictionary"] = merge_dictionaries(
        sorted((content / "dictionary").glob("*.json")), problems
    )
    reading_path = content / "reading.json"
    if reading_path.exists():
        reading = load_json(reading_path, problems)
        if reading is not None:
            # Each text's own practice words may sit beside it in reading/.
            for path in sorted((content / "reading").glob("*.json")):
                more = load_json(path, problems)
                if more is not None:
                    reading.setdefault("words", []).extend(more.get("words", []))
            if not only_texts:
                check_reading(reading, texts, problems)
            bundle["reading"] = reading
    return bundle


def main():
    parser = argparse.ArgumentParser(description="Build the content bundle from content/.")
    parser.add_argument("--content", type=Path, default=ROOT / "content", help="source folder")
    parser.add_argument(
        "--out", type=Path, default=ROOT / "assets" / "content" / "bundle.json", help="bundle to write"
    )
    parser.add_argument(
        "--text", action="append", default=[], metavar="ID",
        help="build only these texts (repeatable); the reading section is then not checked",
    )
    args = parser.parse_args()
    problems = Problems()
    bundle = build(args.content, set(args.text), problems)
    for message in problems.warnings:
        print(f"warning: {message}", file=sys.stderr)
    for message in problems.errors:
        print(f"error: {message}", file=sys.stderr)
    if problems.errors:
        return 1
    text = json.dumps(bundle, ensure_ascii=False, indent=1) + "\n"
    tmp = args.out.with_name(args.out.name + ".tmp")
    tmp.write_text(text, encoding="utf-8")
    os.replace(tmp, args.out)
    print(f"{args.out}: {len(bundle['texts'])} texts, {len(text.encode('utf-8'))} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
