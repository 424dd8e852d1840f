// Word positions: their key form, their use as map and set keys, and that the
// bundle's marks point at words that exist.

#include "text_test_support.h"

#include "core/content/bundle_reader.h"
#include "core/text/paragraph_keys.h"
#include "core/text/word_position.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QSet>
#include <QString>
#include <map>
#include <set>

namespace tirvanel {
namespace {

TEST(WordPosition, KeyIsParagraphKeyColonIndex) {
    EXPECT_EQ((WordPosition{0, u"a:1"_qs}.key()), u"a:1:0"_qs);
    EXPECT_EQ((WordPosition{23, u"b:12"_qs}.key()), u"b:12:23"_qs);
}

TEST(WordPosition, ServesAsAKeyOfOrderedAndHashedContainers) {
    // Neighbours that differ in one field only, and a pair whose fields swap
    // digits between them.
    const WordPosition positions[] = {
        {1, u"a:1"_qs}, {2, u"a:1"_qs}, {1, u"a:2"_qs}, {12, u"a:1"_qs}, {2, u"a:11"_qs},
    };
    std::set<WordPosition> ordered;
    QSet<WordPosition> hashed;
    std::map<WordPosition, int> counts;
    for (int round = 0; round < 2; ++round) {
        for (const WordPosition& position : positions) {
            ordered.insert(position);
            hashed.insert(position);
            ++counts[WordPosition{position.index, QString(position.para)}];  // a copy, by value
        }
    }
    EXPECT_EQ(ordered.size(), 5U);
    EXPECT_EQ(hashed.size(), 5);
    for (const auto& [position, count] : counts) {
        EXPECT_EQ(count, 2) << position.key().toStdString();
    }
    EXPECT_TRUE(hashed.contains(WordPosition{12, u"a:1"_qs}));
    EXPECT_FALSE(hashed.contains(WordPosition{1, u"a:11"_qs}));
    EXPECT_EQ((WordPosition{1, u"a:1"_qs}), (WordPosition{1, u"a:1"_qs}));
    EXPECT_NE((WordPosition{1, u"a:1"_qs}), (WordPosition{1, u"a:2"_qs}));
    // The words of one paragraph sort together, by index.
    EXPECT_LT((WordPosition{12, u"a:1"_qs}), (WordPosition{1, u"a:2"_qs}));
    EXPECT_LT((WordPosition{2, u"a:1"_qs}), (WordPosition{12, u"a:1"_qs}));
}

// The bundle's glosses point at words by index; with the words cut as here,
// every index it uses must name a word of its paragraph.
TEST(WordPosition, EveryIndexTheBundleUsesNamesAWord) {
    const ContentBundle bundle =
        readBundleFile(QStringLiteral(TIRVANEL_SOURCE_DIR "/assets/content/bundle.json"));
    for (const TextDoc& text : bundle.texts) {
        SCOPED_TRACE(text.id.toStdString());
        const OrderedMap<QString> byKey = paragraphsByKey(text);
        QHash<QString, qsizetype> wordCounts;
        QSet<QString> positionKeys;
        for (const auto& [key, paragraph] : byKey) {
            wordCounts.insert(key, words(paragraph).size());
            for (qsizetype i = 0; i < wordCounts.value(key); ++i) {
                positionKeys.insert(WordPosition{static_cast<int>(i), key}.key());
            }
        }
        for (const SenseMark& mark : text.senses) {
            EXPECT_TRUE(positionKeys.contains(mark.at)) << mark.at.toStdString();
        }
        for (const WordGloss& gloss : text.wordGlosses) {
            EXPECT_TRUE(positionKeys.contains(gloss.at)) << gloss.at.toStdString();
        }
        for (const Sentence& sentence : text.sentences) {
            ASSERT_TRUE(wordCounts.contains(sentence.at)) << sentence.at.toStdString();
            EXPECT_LE(0, sentence.from);
            EXPECT_LE(sentence.from, sentence.to);
            EXPECT_LT(sentence.to, wordCounts.value(sentence.at)) << sentence.at.toStdString();
        }
        for (const Phrase& phrase : text.phrases) {
            ASSERT_TRUE(wordCounts.contains(phrase.at)) << phrase.at.toStdString();
            for (std::size_t i = 0; i < phrase.words.size(); ++i) {
                EXPECT_LT(phrase.wordIndex(i), wordCounts.value(phrase.at));
            }
        }
    }
}

}  // namespace
}  // namespace tirvanel
