// The two per-passage stores (passage progress and coverage) share their
// loading: renaming of old ids written back once, unreadable text kept aside,
// every change written whole at once. Each behaviour is checked on both.

#include "app/state/coverage_notifier.h"
#include "app/state/progress_notifier.h"
#include "recording_preference_store.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSignalSpy>
#include <string>
#include <vector>

namespace tirvanel {
namespace {

using test::RecordingPreferenceStore;

// The ids come in the order the container yields them, without sorting, so the comparisons below
// check the order as well.
QStringList idsOf(const auto& map) {
    QStringList ids;
    for (const auto& entry : map) {
        ids.append(entry.first);
    }
    return ids;
}

// What the shared tests need to know of each store.
struct ProgressStore {
    using Notifier = ProgressNotifier;
    static inline const QString kKey = u"passageProgress"_qs;
    // This is the exact compact form the store itself writes, with the members in this order:
    // written text is compared with text built from it character by character.
    static inline const QString kRecord =
        u"{\"bestScore\":20,\"stars\":2,\"plays\":1,\"points\":20}"_qs;
    static QStringList ids(const Notifier& notifier) { return idsOf(notifier.progress()); }
    static void change(Notifier& notifier, const QString& id) { notifier.record(id, 30, 3); }
};

struct CoverageStore {
    using Notifier = CoverageNotifier;
    static inline const QString kKey = u"passageCoverage"_qs;
    // b|2 stands in both lists, as a missed key is also an asked one. The keys are in sorted
    // order, as the store writes them.
    static inline const QString kRecord = u"{\"asked\":[\"a|1\",\"b|2\"],\"missed\":[\"b|2\"]}"_qs;
    static QStringList ids(const Notifier& notifier) { return idsOf(notifier.coverage()); }
    static void change(Notifier& notifier, const QString& id) {
        notifier.answered(id, u"c|3"_qs, true);
    }
};

// The tests on this fixture run once per store description. Its base depends on the type
// parameter, so they reach its members through this-> and its types through TestFixture.
template <class Store>
class PassageStore : public ::testing::Test {
protected:
    using Notifier = typename Store::Notifier;

    // The writes under the store's own key (not the copy kept aside).
    QStringList ownWrites() const {
        // Writes are recorded as key=text. The anchor and the equals sign let
        // passageProgress={...} through and leave out passageProgress.unreadable={...}, which has
        // a dot after the same start.
        return prefs.writes.filter(QRegularExpression(u"^"_qs + Store::kKey + u"="_qs));
    }
    QString document(const QStringList& ids) const {
        QStringList members;
        for (const QString& id : ids) {
            members.append(u'"' + id + u"\":"_qs + Store::kRecord);
        }
        return u'{' + members.join(u',') + u'}';
    }

    RecordingPreferenceStore prefs;
};

using Stores = ::testing::Types<ProgressStore, CoverageStore>;
TYPED_TEST_SUITE(PassageStore, Stores);

TYPED_TEST(PassageStore, AnEmptyStoreGivesAnEmptyMapAndWritesNothing) {
    typename TestFixture::Notifier notifier(&this->prefs, nullptr);
    EXPECT_TRUE(TypeParam::ids(notifier).isEmpty());
    EXPECT_TRUE(this->prefs.writes.isEmpty());
}

TYPED_TEST(PassageStore, OldIdsAreRenamedAndWrittenBackOnce) {
    // p03 is an old id and becomes bereishis-5752/03; the other is already in the new form and
    // passes through unchanged. A preset does not count as a write.
    this->prefs.preset(TypeParam::kKey, this->document({u"p03"_qs, u"lech-lecha-5752/01"_qs}));
    {
        typename TestFixture::Notifier notifier(&this->prefs, nullptr);
        EXPECT_EQ(TypeParam::ids(notifier),
                  (QStringList{u"bereishis-5752/03"_qs, u"lech-lecha-5752/01"_qs}));
    }
    EXPECT_EQ(this->ownWrites(),
              QStringList{TypeParam::kKey + u'=' +
                          this->document({u"bereishis-5752/03"_qs, u"lech-lecha-5752/01"_qs})});
    // The next run finds nothing left to rename.
    this->prefs.writes.clear();
    typename TestFixture::Notifier again(&this->prefs, nullptr);
    EXPECT_EQ(TypeParam::ids(again),
              (QStringList{u"bereishis-5752/03"_qs, u"lech-lecha-5752/01"_qs}));
    EXPECT_TRUE(this->prefs.writes.isEmpty());
}

TYPED_TEST(PassageStore, ADocumentWithoutOldIdsIsNotRewritten) {
    // b/02 before a/01 shows that the stored order is kept: sorting would put a/01 first.
    this->prefs.preset(TypeParam::kKey, this->document({u"b/02"_qs, u"a/01"_qs}));
    typename TestFixture::Notifier notifier(&this->prefs, nullptr);
    EXPECT_EQ(TypeParam::ids(notifier), (QStringList{u"b/02"_qs, u"a/01"_qs}));
    EXPECT_TRUE(this->prefs.writes.isEmpty());
}

TYPED_TEST(PassageStore, UnreadableTextIsKeptAsideOnceAndGoodRecordsStay) {
    struct Case {
        std::string name;
        QString stored;
        QStringList ids;  // what the store holds after loading
    };
    // Text that is not a JSON object leaves nothing, while a bad record inside an object is
    // dropped alone: in ARecordIsAString a/01 goes and b/01 stays. The copy aside is still the
    // whole stored text, good records included.
    const std::vector<Case> cases = {
        {"NotJson", u"{\"a/01\": {"_qs, {}},
        {"AnArray", u"["_qs + TypeParam::kRecord + u"]"_qs, {}},
        {"ARecordIsAString",
         u"{\"a/01\":\"x\",\"b/01\":"_qs + TypeParam::kRecord + u"}"_qs,
         {u"b/01"_qs}},
        {"ARecordOfWrongType",
         u"{\"a/01\":"_qs + TypeParam::kRecord + u",\"b/01\":[1]}"_qs,
         {u"a/01"_qs}},
        // The text is set aside before the renaming writes over it.
        {"BesideAnOldId",
         u"{\"p01\":"_qs + TypeParam::kRecord + u",\"b/01\":7}"_qs,
         {u"bereishis-5752/01"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This store hides the fixture's own, so that each case starts without the copies left by
        // the one before.
        RecordingPreferenceStore prefs;
        prefs.preset(TypeParam::kKey, c.stored);
        typename TestFixture::Notifier notifier(&prefs, nullptr);
        EXPECT_EQ(TypeParam::ids(notifier), c.ids);
        EXPECT_EQ(prefs.raw(TypeParam::kKey + u".unreadable"_qs), c.stored);

        // A change writes the whole map; the copy aside stays as it was, and
        // a later load of other unreadable text is kept beside it.
        TypeParam::change(notifier, u"c/01"_qs);
        QStringList expectedIds = c.ids;
        expectedIds.append(u"c/01"_qs);
        // The new id goes last. A fresh notifier reads the text just written, which is readable
        // again, so this load must not set a second copy aside.
        EXPECT_EQ(TypeParam::ids(typename TestFixture::Notifier(&prefs, nullptr)), expectedIds);
        prefs.preset(TypeParam::kKey, u"garbage"_qs);
        typename TestFixture::Notifier later(&prefs, nullptr);
        EXPECT_TRUE(TypeParam::ids(later).isEmpty());
        EXPECT_EQ(prefs.raw(TypeParam::kKey + u".unreadable"_qs), c.stored);
        // The first copy is not overwritten: .unreadable keeps c.stored, and garbage goes under
        // the next free name, .unreadable.2.
        EXPECT_EQ(prefs.raw(TypeParam::kKey + u".unreadable.2"_qs), u"garbage");
        // Read again unchanged at the next start: no third copy.
        typename TestFixture::Notifier again(&prefs, nullptr);
        EXPECT_FALSE(prefs.contains(TypeParam::kKey + u".unreadable.3"_qs));
    }
}

TYPED_TEST(PassageStore, AValueThatIsNoTextIsKeptAside) {
    this->prefs.preset(TypeParam::kKey, u"@Invalid()"_qs);
    // Marks a value that the store holds but cannot give as a text. Its raw form can still be had,
    // and that is what goes aside.
    this->prefs.unreadable.insert(TypeParam::kKey);
    typename TestFixture::Notifier notifier(&this->prefs, nullptr);
    EXPECT_TRUE(TypeParam::ids(notifier).isEmpty());
    EXPECT_EQ(this->prefs.raw(TypeParam::kKey + u".unreadable"_qs), u"@Invalid()"_qs);
}

TYPED_TEST(PassageStore, AChangeIsWrittenAtOnceAndSignalled) {
    this->prefs.preset(TypeParam::kKey, this->document({u"a/01"_qs}));
    typename TestFixture::Notifier notifier(&this->prefs, nullptr);
    QSignalSpy changed(&notifier, &TestFixture::Notifier::changed);
    TypeParam::change(notifier, u"b/01"_qs);
    EXPECT_EQ(changed.count(), 1);
    // No event loop runs between the change and this check, so the write has to happen inside the
    // call.
    ASSERT_EQ(this->ownWrites().size(), 1);
    // What was written reads back as the map now held.
    typename TestFixture::Notifier reread(&this->prefs, nullptr);
    EXPECT_EQ(TypeParam::ids(reread), (QStringList{u"a/01"_qs, u"b/01"_qs}));
    EXPECT_EQ(TypeParam::ids(notifier), TypeParam::ids(reread));
}

TEST(ProgressNotifier, RecordsRoundsAndAnswersTheScreensQueries) {
    RecordingPreferenceStore prefs;
    ProgressNotifier progress(&prefs, nullptr);
    const QString first = u"t/01"_qs;
    const QString second = u"t/02"_qs;
    const QStringList passages{first, second};
    // The first passage is open from the start; the second opens once the one before it has earned
    // a star.
    EXPECT_TRUE(progress.isOpen(passages, 0));
    EXPECT_FALSE(progress.isOpen(passages, 1));

    // A first round counts as a best even with a score of 0, hence true. Without a star it does
    // not finish the passage, so the second one stays closed.
    EXPECT_TRUE(progress.record(first, 0, 0));
    EXPECT_FALSE(progress.isOpen(passages, 1));
    EXPECT_TRUE(progress.record(first, 120, 3));
    // False means no better result, not that the round was dropped. 60 is below 120 and the second
    // 120 only equals it, yet both add to plays and points: 4 rounds, 0 + 120 + 60 + 120 = 300.
    EXPECT_FALSE(progress.record(first, 60, 1));
    EXPECT_FALSE(progress.record(first, 120, 1));
    EXPECT_TRUE(progress.record(second, 10, 1));

    EXPECT_TRUE(progress.isOpen(passages, 1));
    EXPECT_EQ(progress.starsOf(first), 3);
    EXPECT_EQ(progress.bestScoreOf(first), 120);
    EXPECT_EQ(progress.playsOf(first), 4);
    EXPECT_EQ(progress.pointsOf(first), 300);
    EXPECT_TRUE(progress.isFinished(second));
    EXPECT_EQ(progress.starsOf(u"t/03"_qs), 0);
    EXPECT_EQ(progress.bestScoreOf(u"t/03"_qs), 0);
    EXPECT_FALSE(progress.isFinished(u"t/03"_qs));
    EXPECT_EQ(progress.passagePoints(), 310);
    EXPECT_EQ(progress.totalStars(), 4);
    EXPECT_EQ(progress.finishedCount(), 2);
    EXPECT_EQ(prefs.string(u"passageProgress"_qs),
              u"{\"t/01\":{\"bestScore\":120,\"stars\":3,\"plays\":4,\"points\":300},"
              u"\"t/02\":{\"bestScore\":10,\"stars\":1,\"plays\":1,\"points\":10}}");
}

// A round the reader would drop on the next start must not reach the store.
TEST(ProgressNotifier, RefusesRoundsThatCouldNotBeReadBack) {
    RecordingPreferenceStore prefs;
    ProgressNotifier progress(&prefs, nullptr);
    ASSERT_TRUE(progress.record(u"t/01"_qs, 40, 1));
    const auto stored = prefs.string(u"passageProgress"_qs);
    const int writes = static_cast<int>(prefs.writes.size());
    int changes = 0;
    QObject::connect(&progress, &ProgressNotifier::changed, [&changes] { ++changes; });
    struct Bad {
        QString id;
        int score;
        int stars;
    };
    // Stars must lie between 0 and 3, the score must not be negative and the id must not be empty;
    // each of these rounds breaks one rule.
    for (const Bad& bad : {Bad{u"t/01"_qs, 40, 4}, Bad{u"t/01"_qs, 40, -1}, Bad{u"t/02"_qs, -2, 1},
                           Bad{QString(), 10, 1}}) {
        EXPECT_FALSE(progress.record(bad.id, bad.score, bad.stars))
            << bad.score << " " << bad.stars;
    }
    // False is also the answer to an accepted round without a new best, so the refusal has to show
    // elsewhere: no signal, no write and still a single play.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(prefs.writes.size(), writes);
    EXPECT_EQ(prefs.string(u"passageProgress"_qs), stored);
    EXPECT_EQ(progress.starsOf(u"t/01"_qs), 1);
    EXPECT_EQ(progress.playsOf(u"t/01"_qs), 1);
    // What was accepted reads back whole.
    ProgressNotifier reread(&prefs, nullptr);
    EXPECT_EQ(reread.progressOf(u"t/01"_qs), progress.progressOf(u"t/01"_qs));
}

TEST(ProgressNotifier, AnOldRecordWithoutPointsIsWrittenWithThemOnTheNextRound) {
    RecordingPreferenceStore prefs;
    prefs.preset(u"passageProgress"_qs,
                 u"{\"a/01\":{\"bestScore\":90,\"stars\":2,\"plays\":4}}"_qs);
    ProgressNotifier progress(&prefs, nullptr);
    // A record without points takes its best score as its points: 90 here, not 90 for each of the
    // 4 plays.
    EXPECT_EQ(progress.pointsOf(u"a/01"_qs), 90);
    EXPECT_TRUE(prefs.writes.isEmpty());
    // Loading filled in the points in memory only. A round on another passage writes the whole
    // map, and a/01 gets its points member with it.
    progress.record(u"b/01"_qs, 10, 1);
    EXPECT_EQ(prefs.string(u"passageProgress"_qs),
              u"{\"a/01\":{\"bestScore\":90,\"stars\":2,\"plays\":4,\"points\":90},"
              u"\"b/01\":{\"bestScore\":10,\"stars\":1,\"plays\":1,\"points\":10}}");
}

TEST(CoverageNotifier, AnswersMoveKeysBetweenAskedAndMissed) {
    RecordingPreferenceStore prefs;
    CoverageNotifier coverage(&prefs, nullptr);
    coverage.answered(u"a/01"_qs, u"k|2"_qs, false);
    coverage.answered(u"a/01"_qs, u"j|1"_qs, false);
    // A wrong answer puts the key in both lists, and the lists come sorted: k|2 was answered
    // first, yet j|1 leads.
    EXPECT_EQ(coverage.missedKeys(u"a/01"_qs), (QStringList{u"j|1"_qs, u"k|2"_qs}));
    coverage.answered(u"a/01"_qs, u"k|2"_qs, true);
    // The right answer takes k|2 out of the missed keys but leaves it among the asked ones.
    EXPECT_EQ(coverage.askedKeys(u"a/01"_qs), (QStringList{u"j|1"_qs, u"k|2"_qs}));
    EXPECT_EQ(coverage.missedKeys(u"a/01"_qs), QStringList{u"j|1"_qs});
    EXPECT_TRUE(coverage.askedKeys(u"b/01"_qs).isEmpty());
    EXPECT_EQ(prefs.string(u"passageCoverage"_qs),
              u"{\"a/01\":{\"asked\":[\"j|1\",\"k|2\"],\"missed\":[\"j|1\"]}}");
}

}  // namespace
}  // namespace tirvanel
