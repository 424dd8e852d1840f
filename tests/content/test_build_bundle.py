"""The content builder: word cutting, index resolution and the errors that
stop a build. Run with: python3 -m unittest discover -s tests/content"""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "content"))
import build_bundle  # noqa: E402


def text_source(**overrides):
    source = {
        "id": "tx_demo_1",
        "sections": [
            {"id": "a", "label": "א", "paragraphs": [[
                {"yi": "די תורה הייבט זיך אן.", "he": "h1", "en": "e1"},
                {"yi": "(א) „רש״י“ — פרעגט: די תורה?", "he": "h2", "en": "e2", "draft": ["en"]},
            ]]},
            {"id": "b", "label": "ב", "paragraphs": [[{"yi": "ס׳איז גוט.", "he": "h", "en": "e"}]]},
        ],
        "passages": [
            {"from": "a:1", "to": "a:1", "question": {
                "options": [{"he": "1"}, {"he": "2"}, {"he": "3"}, {"he": "4"}], "answerIndex": 3}},
            {"from": "b:1", "to": "b:1", "question": {
                "options": [{"he": "1"}, {"he": "2"}, {"he": "3"}, {"he": "4"}], "answerIndex": 0}},
        ],
        "phrases": [{"at": "a:1", "words": ["הייבט", "אן"], "gloss": {"en": "begins"}}],
        "senses": [{"at": "a:1", "word": "תורה", "nth": 2, "lexeme": "lx_toyre", "sense": "s"}],
        "wordGlosses": [{"at": "b:1", "word": "ס׳איז", "gloss": {"en": "it is"}}],
        "drafts": {"גוט": {"type": "יידיש", "gloss": {"en": "good"}}},
    }
    source.update(overrides)
    return source


class Build(unittest.TestCase):
    def build(self, texts=(), lexicons=(), reading=None, pointed=(), dictionary=None, more_words=()):
        with tempfile.TemporaryDirectory() as tmp:
            root = Path(tmp)
            for folder in ("texts", "lexicon", "dictionary", "pointed"):
                (root / folder).mkdir()
            for i, forms in enumerate(pointed):
                (root / "pointed" / f"{i}.json").write_text(json.dumps({"forms": forms}), "utf-8")
            if dictionary is not None:
                (root / "dictionary" / "d.json").write_text(json.dumps(dictionary), "utf-8")
            for text in texts:
                (root / "texts" / f"{text['id']}.json").write_text(json.dumps(text), "utf-8")
            for i, lexemes in enumerate(lexicons):
                (root / "lexicon" / f"{i}.json").write_text(json.dumps({"lexemes": lexemes}), "utf-8")
            if reading is not None:
                (root / "reading.json").write_text(json.dumps(reading), "utf-8")
            (root / "reading").mkdir()
            for i, words in enumerate(more_words):
                (root / "reading" / f"{i}.json").write_text(json.dumps({"words": words}), "utf-8")
            problems = build_bundle.Problems()
            return build_bundle.build(root, set(), problems), problems


class WordsTest(unittest.TestCase):
    def test_pieces_cut_as_the_app_cuts_them(self):
        cases = [
            ("(א) (אב). (אבג)", ["אבג"]),  # list markers are no words; three letters are
            ("— … -- ־", []),
            ("„בראשית“. רש״י, \"ווארט\"", ["בראשית", "רש״י", "ווארט"]),
            ("'אן וכו'", ["אן", "וכו'"]),  # a leading apostrophe goes, a trailing one stays
            ("א(ב)ג ...", ["אבג"]),
            ("  די\u00a0 וועלט\n", ["די", "וועלט"]),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(build_bundle.words(text), expected)


class TextTest(Build):
    def test_positions_come_from_the_words(self):
        bundle, problems = self.build([text_source()])
        self.assertEqual(problems.errors, [])
        text = bundle["texts"][0]
        self.assertEqual(
            text["sections"][0]["paragraphs"], ["די תורה הייבט זיך אן. (א) „רש״י“ — פרעגט: די תורה?"])
        self.assertEqual(text["passages"], [
            {"id": "demo-1/01", "from": "a:1", "to": "a:1"},
            {"id": "demo-1/02", "from": "b:1", "to": "b:1"}])
        self.assertEqual([(s["at"], s["from"], s["to"], s.get("draft")) for s in text["sentences"]],
                         [("a:1", 0, 4, None), ("a:1", 5, 8, ["en"]), ("b:1", 0, 1, None)])
        self.assertEqual(text["phrases"][0]["words"], [2, 4])
        self.assertEqual(text["senses"][0]["at"], "a:1:8")
        self.assertEqual(text["wordGlosses"][0]["at"], "b:1:0")
        self.assertEqual(text["questions"][1]["passage"], "demo-1/02")
        self.assertEqual(bundle["drafts"], {"tx_demo_1": {"גוט": {"type": "יידיש", "gloss": {"en": "good"}}}})

    def test_faults_stop_the_build(self):
        good = text_source()
        cases = {
            "missing word": dict(senses=[{"at": "a:1", "word": "וועלט", "lexeme": "x"}]),
            "occurrence past the last": dict(senses=[{"at": "a:1", "word": "די", "nth": 3, "lexeme": "x"}]),
            "phrase out of order": dict(phrases=[{"at": "a:1", "words": ["אן", "הייבט"]}]),
            "no paragraph": dict(wordGlosses=[{"at": "c:1", "word": "די"}]),
            "a gap between passages": dict(passages=good["passages"][1:]),
            "three options": dict(passages=[
                {"from": "a:1", "to": "b:1", "question": {"options": [{}, {}, {}], "answerIndex": 0}}]),
            "no question": dict(passages=[{"from": "a:1", "to": "b:1"}]),
            "no translation": dict(
                sections=[{"id": "a", "label": "א", "paragraphs": [[{"yi": "די", "he": "h"}]]}],
                passages=good["passages"][:1], phrases=[], senses=[], wordGlosses=[]),
        }
        for name, overrides in cases.items():
            with self.subTest(name):
                _, problems = self.build([text_source(**overrides)])
                self.assertEqual(len(problems.errors), 1, problems.errors)


class MergeTest(Build):
    def test_same_id_merges_forms_and_senses_and_other_clashes_are_reported(self):
        first = {"id": "lx_a", "hasidic": "א", "gloss": {"en": "a"}, "forms": [{"form": "אן"}]}
        again = dict(first, forms=[{"form": "אן"}, {"form": "א׳"}], senses=[{"id": "s"}], draft=True)
        bundle, problems = self.build(lexicons=[[first], [again]])
        self.assertEqual(problems.errors, [])
        self.assertEqual(bundle["lexicon"][0]["lexemes"], [
            dict(first, forms=[{"form": "אן"}, {"form": "א׳"}], senses=[{"id": "s"}], draft=True)])

        _, problems = self.build(lexicons=[[first], [dict(first, hasidic="ב")]])
        self.assertEqual(len(problems.errors), 1)
        _, problems = self.build(lexicons=[[first], [dict(first, id="lx_b")]])
        self.assertEqual(problems.errors, [])
        self.assertEqual(len(problems.warnings), 2)  # "א" and "אן", each claimed twice


class PointedTest(Build):
    def test_the_shared_map_points_each_text_through_its_drafts(self):
        source = text_source(drafts={
            "גוט": {"type": "יידיש", "gloss": {"en": "good"}},
            "פרעגט": {"nikud": "פְרעגט"},
        })
        bundle, problems = self.build([source], pointed=[
            {"גוט": "גוּט", "פרעגט": "פרעגט", "תורה": "תּוֹרָה"},
            {"גוט": "גוּט", "אוועק": "אַוועק"},
        ])
        self.assertEqual(problems.errors, [])
        drafts = bundle["drafts"]["tx_demo_1"]
        self.assertEqual(drafts["גוט"], {"type": "יידיש", "gloss": {"en": "good"}, "nikud": "גוּט"})
        self.assertEqual(drafts["פרעגט"], {"nikud": "פְרעגט"})  # the text's own pointing stays
        self.assertEqual(drafts["תורה"], {"nikud": "תּוֹרָה"})
        self.assertNotIn("אוועק", drafts)  # a form the text lacks adds nothing

    def test_pointings_that_do_not_spell_the_word_or_disagree_stop_the_build(self):
        cases = [
            ("dropped yud", {"pointed": [{"אמיתי": "אֲמִתִּי"}]}, 'does not spell "אמיתי"'),
            ("two maps disagree", {"pointed": [{"גוט": "גוּט"}, {"גוט": "גֻט"}]}, "pointed \"גוט\""),
            ("draft entry", {"texts": [text_source(drafts={"גוט": {"nikud": "גוּטס"}})]},
             'does not spell "גוט"'),
            ("dictionary form", {"dictionary": {"forms": {"יושב": {"lemma": "ישב", "nikud": "יֹשֵׁב"}}}},
             'does not spell "יושב"'),
        ]
        for name, args, message in cases:
            with self.subTest(name):
                _, problems = self.build(**args)
                self.assertTrue(any(message in e for e in problems.errors), problems.errors)


class ReadingTest(Build):
    def word(self, **overrides):
        word = {"id": "w", "word": "גוט", "stage": 4, "vowels": ["ו"], "pointed": "גוט",
                "translit": "gut", "distractors": [{"pointed": "גאָט", "translit": "got", "focus": "ו"}],
                "sources": ["tx_demo_1"], "sentence": "ס׳איז גוט."}
        word.update(overrides)
        return word

    def test_words_must_name_rules_and_their_sources(self):
        cases = {
            "sound": ({}, 0),
            "unknown rule": (dict(vowels=["xx"]), 1),
            "unknown focus": (dict(distractors=[{"pointed": "", "translit": "", "focus": "xx"}]), 1),
            "unknown text": (dict(sources=["tx_none"], sentence=None), 1),
            "not in its source": (dict(word="שלעכט", sentence=None), 1),
            "sentence not in the text": (dict(sentence="גוט, גוט."), 1),
            "word glued to the next": (dict(sentence="ס׳איז גוט."[:-1] + "ע."), 2),
        }
        for name, (overrides, errors) in cases.items():
            with self.subTest(name):
                word = {k: v for k, v in self.word(**overrides).items() if v is not None}
                _, problems = self.build([text_source()], reading={"vowels": {"ו": {}}, "words": [word]})
                self.assertEqual(len(problems.errors), errors, problems.errors)

    def test_words_beside_a_text_join_the_list_and_are_checked_alike(self):
        reading = {"vowels": {"ו": {}}, "words": [self.word()]}
        bundle, problems = self.build([text_source()], reading=reading,
                                      more_words=[[self.word(id="w2"), self.word(id="w3", vowels=["xx"])]])
        self.assertEqual([w["id"] for w in bundle["reading"]["words"]], ["w", "w2", "w3"])
        self.assertEqual(len(problems.errors), 1, problems.errors)
        self.assertIn("w3", problems.errors[0])


if __name__ == "__main__":
    unittest.main()
