#include "lint.h"

#include "passage_lookup.h"
#include "position_key.h"
#include "reading_aid.h"

#include "core/content/content_error.h"
#include "core/content/text_doc.h"
#include "core/game/question_builder.h"
#include "core/gloss/lexicon.h"
#include "core/gloss/passage_view.h"
#include "core/gloss/word_gloss.h"
#include "core/text/paragraph_keys.h"
#include "core/text/segmentation.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace tirvanel::cli {
namespace {

// The number of words of every paragraph of a text by its key, as the
// passage view reads them (a repeated section id: the later section's
// paragraph); none for a paragraph that is not a string, whose words are
// unknown.
QHash<QString, std::optional<qsizetype>> wordCounts(const TextDoc& text) {
    QHash<QString, std::optional<qsizetype>> counts;
    for (const TextSection& section : text.sections) {
        for (std::size_t i = 0; i < section.paragraphs.size(); ++i) {
            // Paragraph numbers in keys start at 1, so index 0 becomes paragraph 1. An invalid
            // paragraph still gets an entry: a missing key means there is no such paragraph, an
            // empty count means its length is unknown.
            counts.insert(paragraphKey(section.id, i + 1),
                          section.paragraphs.isValid(i)
                              ? std::optional<qsizetype>(words(section.paragraph(i)).size())
                              : std::nullopt);
        }
    }
    return counts;
}

class TextLint {
public:
    TextLint(const ContentBundle& bundle, const Lexicon& lexicon, std::size_t t,
             std::vector<QString>& warnings)
        : bundle_(bundle),
          lexicon_(lexicon),
          text_(bundle.texts[t]),
          sources_{lexicon, bundle.drafts.find(text_.id), bundle.dictionary},
          path_(u"texts[%1]"_qs.arg(t)),
          counts_(wordCounts(text_)),
          warnings_(warnings) {
        // A repeated place keeps the later mark, as the passage view does.
        for (const SenseMark& mark : text_.senses) {
            marks_.insert(mark.at, &mark);
        }
    }

    // The routes find a text by its slug, so an id without a name after
    // "tx_" names a text that no route reaches.
    void textId() {
        if (!text_.id.startsWith(u"tx_"_qs) || text_.id.size() == 3) {
            warn(
                u"%1.id: text id \"%2\" is not \"tx_\" followed by a name"_qs.arg(path_, text_.id));
        }
    }

    void passages(QHash<QString, QString>& passagePaths) {
        for (std::size_t p = 0; p < text_.passages.size(); ++p) {
            const Passage& passage = text_.passages[p];
            const QString path = u"%1.passages[%2]"_qs.arg(path_).arg(p);
            const auto first = passagePaths.constFind(passage.id);
            if (first != passagePaths.cend()) {
                warn(u"%1: duplicate passage id \"%2\" (first at %3)"_qs.arg(path, passage.id,
                                                                             first.value()));
                continue;  // the passage command and the app only ever show the first
            }
            passagePaths.insert(passage.id, path);
            try {
                passage.number();
                passageIdForm(passage, path);
            } catch (const ContentError& error) {
                warn(path + u".id: "_qs + error.message());
            }
            if (spans(passage, path)) {
                view(passage, path);
            }
        }
    }

    void phrases() {
        for (std::size_t i = 0; i < text_.phrases.size(); ++i) {
            const Phrase& phrase = text_.phrases[i];
            const QString path = u"%1.phrases[%2]"_qs.arg(path_).arg(i);
            // Looked up once per phrase, so a wrong paragraph key gives one warning and not one
            // for each word. The count is then empty and the range check below is skipped.
            const std::optional<qsizetype> count = paragraphWords(phrase.at, path);
            for (std::size_t w = 0; w < phrase.words.size(); ++w) {
                if (!phrase.words.isValid(w)) {
                    // Reading the invalid entry is what produces the error message. It goes
                    // through reportError() because building a passage view may have met the same
                    // error.
                    try {
                        phrase.wordIndex(w);
                    } catch (const ContentError& error) {
                        reportError(error);
                    }
                    continue;
                }
                const int index = phrase.wordIndex(w);
                // In a paragraph of five words the indexes 0 to 4 pass, while -1 and 5 are warned
                // of.
                if (count && (index < 0 || index >= *count)) {
                    warn(u"%1.words[%2]: word %3 is not in paragraph \"%4\" (%5 words)"_qs.arg(path)
                             .arg(w)
                             .arg(index)
                             .arg(phrase.at)
                             .arg(*count));
                }
            }
        }
    }

    // Checks records that point at a single word through a position key in their at field. The
    // field name is used just for the path in the warning, as in texts[0].senses[3].
    template <class Record>
    void marks(const std::vector<Record>& records, const char* field) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const QString path = u"%1.%2[%3]"_qs.arg(path_, QString::fromUtf8(field)).arg(i);
            const QString& key = records[i].at;
            const std::optional<WordPosition> position = parsePositionKey(key);
            if (!position) {
                warn(u"%1: \"%2\" is not a word position key"_qs.arg(path, key));
                continue;
            }
            const QString& para = position->para;
            const int index = position->index;
            const std::optional<qsizetype> count = paragraphWords(para, path);
            if (count && index >= *count) {
                warn(
                    u"%1: no word at \"%2\" (paragraph \"%3\" has %4 words)"_qs.arg(path, key, para)
                        .arg(*count));
            }
        }
    }

    void sentences() {
        for (std::size_t i = 0; i < text_.sentences.size(); ++i) {
            const Sentence& sentence = text_.sentences[i];
            const QString path = u"%1.sentences[%2]"_qs.arg(path_).arg(i);
            const std::optional<qsizetype> count = paragraphWords(sentence.at, path);
            // Both ends are included, so from equal to to is a sentence of one word. With five
            // words, 0..4 passes and 0..5 is warned of.
            if (count &&
                (sentence.from < 0 || sentence.to < sentence.from || sentence.to >= *count)) {
                warn(u"%1: words %2..%3 are not words of paragraph \"%4\" (%5 words)"_qs.arg(path)
                         .arg(sentence.from)
                         .arg(sentence.to)
                         .arg(sentence.at)
                         .arg(*count));
            }
            // Checked whatever the position check found, so one sentence can give two warnings.
            if (isBlank(sentence.gloss)) {
                warn(path + u": no translation in either language"_qs);
            }
        }
    }

    void questions() {
        for (std::size_t i = 0; i < text_.questions.size(); ++i) {
            const QString& passage = text_.questions[i].passage;
            // The search covers this text's passages alone: a question that names a passage of
            // another text is reported as unknown.
            const bool known = std::any_of(
                text_.passages.begin(), text_.passages.end(),
                [&passage](const Passage& candidate) { return candidate.id == passage; });
            if (!known) {
                warn(u"%1.questions[%2]: question for unknown passage \"%3\" of text \"%4\""_qs
                         .arg(path_)
                         .arg(i)
                         .arg(passage, text_.id));
            }
            const ComprehensionQuestion& question = text_.questions[i];
            // Converted to int so that the comparison with a negative answerIndex is signed. With
            // four options 0 to 3 are accepted; with none, every answerIndex is warned of.
            const auto options = static_cast<int>(question.options.size());
            if (question.answerIndex < 0 || question.answerIndex >= options) {
                warn(u"%1.questions[%2]: answerIndex %3 names none of its %4 options"_qs.arg(path_)
                         .arg(i)
                         .arg(question.answerIndex)
                         .arg(options));
            }
        }
    }

private:
    // True when neither language has more than white space. One translated language is enough to
    // pass.
    static bool isBlank(const Localized& text) {
        return text.he.value_or(QString()).trimmed().isEmpty() &&
               text.en.value_or(QString()).trimmed().isEmpty();
    }

    void warn(QString message) { warnings_.push_back(std::move(message)); }

    // A content error once, however many places meet it (a phrase that lies
    // in two passages, or is also checked on its own).
    void reportError(const ContentError& error) {
        const QString message = QString::fromUtf8(error.what());
        if (!reportedErrors_.contains(message)) {
            reportedErrors_.insert(message);
            warn(message);
        }
    }

    // A passage's route is its text's slug and its number in two digits: an
    // id of any other form is a passage that no route opens. Nothing to
    // compare with when the text id is too short for a slug (warned as such).
    void passageIdForm(const Passage& passage, const QString& path) {
        QString slug;
        try {
            slug = text_.slug();
        } catch (const ContentError&) {
            return;
        }
        static const QRegularExpression twoDigits(u"^/[0-9]{2}$"_qs);
        const QString& id = passage.id;
        if (!id.startsWith(slug) || id.count(u'/') != 1 ||
            !twoDigits.match(QStringView(id).mid(slug.size())).hasMatch()) {
            warn(u"%1.id: passage id \"%2\" is not its text's slug \"%3\", \"/\" and two digits"_qs
                     .arg(path, id, slug));
        }
    }

    // The paragraph's word count; warns and gives none when the text has no
    // such paragraph, gives none too when its words are unknown.
    std::optional<qsizetype> paragraphWords(const QString& key, const QString& path) {
        // A missing key and an empty count both end as an empty result, but just the missing key
        // is warned of.
        const auto found = counts_.constFind(key);
        if (found == counts_.cend()) {
            warn(u"%1: \"%2\" names no paragraph of text \"%3\""_qs.arg(path, key, text_.id));
            return std::nullopt;
        }
        return found.value();
    }

    // Whether from and to name paragraphs in order; warns when not.
    bool spans(const Passage& passage, const QString& path) {
        bool named = true;
        // Both ends are looked at before returning, so a passage with two wrong keys gets two
        // warnings.
        for (const auto& [field, key] :
             {std::pair{u"from"_qs, passage.from}, std::pair{u"to"_qs, passage.to}}) {
            if (!counts_.contains(key)) {
                warn(u"%1 (%2): %3 \"%4\" names no paragraph of text \"%5\""_qs.arg(
                    path, passage.id, field, key, text_.id));
                named = false;
            }
        }
        // Asked only when both keys exist, so that an empty list can be put down to their order.
        if (named && paragraphKeys(text_, passage).isEmpty()) {
            warn(u"%1 (%2): to \"%3\" comes before from \"%4\""_qs.arg(path, passage.id, passage.to,
                                                                       passage.from));
            return false;
        }
        return named;
    }

    void view(const Passage& passage, const QString& path) {
        std::optional<PassageView> built;
        try {
            built.emplace(buildView(bundle_, text_, passage, lexicon_, path));
        } catch (const ContentError& error) {
            reportError(error);
            return;
        }
        for (const PassageWord& word : built->allWords()) {
            if (built->glossAt(word.position) == nullptr) {
                warn(u"passage %1: word %2 \"%3\" has no gloss"_qs.arg(
                    passage.id, word.position.key(), word.word));
            }
        }
        readingAids(*built);
        if (askable(*built).empty()) {
            warn(u"passage %1: no word can be asked in the game"_qs.arg(passage.id));
        }
        untranslated(*built);
        if (built->question() == nullptr) {
            warn(u"passage %1: no comprehension question"_qs.arg(passage.id));
        }
    }

    // Words whose letters do not tell how they are read, on a gloss card that
    // shows no reading either: once per word form of the text, at its first
    // such place.
    void readingAids(const PassageView& view) {
        for (const PassageWord& word : view.allWords()) {
            const Gloss* gloss = view.glossAt(word.position);
            if (gloss == nullptr || hasReadingAid(*gloss) || aidless_.contains(gloss->word) ||
                !needsReadingAid(*gloss)) {
                continue;
            }
            aidless_.insert(gloss->word);
            warn(u"text %1: word %2 \"%3\" has no reading aid (no nikud, no pronHint)"_qs.arg(
                text_.id, word.position.key(), gloss->word));
        }
    }

    // A phrase needs one when any of its words, glossed on its own, does.
    bool needsReadingAid(const Gloss& gloss) const {
        if (!gloss.positions) {
            return wordNeedsReadingAid(&gloss, gloss.word);
        }
        // Words never hold a space, so the joined words split back into them.
        const QStringList phraseWords = gloss.word.split(u' ');
        const auto count = std::min(gloss.positions->size(), std::size_t(phraseWords.size()));
        for (std::size_t i = 0; i < count; ++i) {
            const QString& word = phraseWords.at(static_cast<qsizetype>(i));
            const std::optional<Gloss> own =
                sources_.wordGloss(word, marks_.value((*gloss.positions)[i].key()));
            if (wordNeedsReadingAid(own ? &*own : nullptr, word)) {
                return true;
            }
        }
        return false;
    }

    // Runs of words that no sentence translates: the study screen offers
    // their sentence's translation, and there is none.
    void untranslated(const PassageView& view) {
        std::optional<WordPosition> first;
        std::optional<WordPosition> last;
        // Reports the open run, if there is one, and closes it. last needs no reset because it is
        // set again whenever a new run opens.
        const auto flush = [&] {
            if (first) {
                warn(u"passage %1: words %2 to %3 are in no translated sentence"_qs.arg(
                    view.passage().id, first->key(), last->key()));
            }
            first.reset();
        };
        for (const PassageWord& word : view.allWords()) {
            // Coverage goes by position alone. A sentence with a blank gloss still covers its
            // words, and sentences() warns of it separately.
            const bool covered = std::any_of(text_.sentences.begin(), text_.sentences.end(),
                                             [&word](const Sentence& sentence) {
                                                 return sentence.at == word.position.para &&
                                                        sentence.from <= word.position.index &&
                                                        word.position.index <= sentence.to;
                                             });
            // A run ends at a covered word or at a change of paragraph, so both reported ends lie
            // in the same paragraph. With words 0 to 6 and one sentence over 2..4, the warnings
            // are for 0 to 1 and 5 to 6.
            if (covered || (first && first->para != word.position.para)) {
                flush();
            }
            if (!covered) {
                if (!first) {
                    first = word.position;
                }
                last = word.position;
            }
        }
        // Reports a run that reaches the end of the passage, which no later word would close.
        flush();
    }

    const ContentBundle& bundle_;
    const Lexicon& lexicon_;
    const TextDoc& text_;
    GlossSources sources_;
    QHash<QString, const SenseMark*> marks_;  // by word position key
    QSet<QString> aidless_;                   // word forms already reported without a reading aid
    QString path_;
    QHash<QString, std::optional<qsizetype>> counts_;
    QSet<QString> reportedErrors_;
    // The caller's list, shared by the TextLint objects of all texts.
    std::vector<QString>& warnings_;
};

}  // namespace

std::vector<QString> lintBundle(const ContentBundle& bundle) {
    std::vector<QString> warnings;
    const Lexicon lexicon(bundle.lexemes);
    QHash<QString, QString> passagePaths;  // passage id to the path of its first passage
    for (std::size_t t = 0; t < bundle.texts.size(); ++t) {
        TextLint lint(bundle, lexicon, t, warnings);
        lint.textId();
        lint.passages(passagePaths);
        lint.phrases();
        lint.marks(bundle.texts[t].senses, "senses");
        lint.marks(bundle.texts[t].wordGlosses, "wordGlosses");
        lint.sentences();
        lint.questions();
    }
    lintReading(bundle, warnings);
    return warnings;
}

}  // namespace tirvanel::cli
