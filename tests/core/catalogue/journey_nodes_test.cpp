/*
 * Checks how buildJourney turns one home text into a row of nodes: a reading or review node first,
 * then one node per passage. The table test fixes the state of the nodes and the summary fields
 * for many mixes of reading figures and stars. The single tests look at node fields, section
 * titles in two languages, broken content and a missing home text. The last test covers
 * resumeText, which works on the whole catalogue and not on one journey.
 */
#include "catalogue_test_support.h"

#include "core/catalogue/journey_nodes.h"

#include <QHash>

namespace tirvanel::test {
namespace {

// Four passages: 01 and 02 in section a ("א"), 03 in b ("ב"), 04 in c, which
// carries b's label again.
TextDoc journeyText(const QString& id = u"tx_sample_5752"_qs) {
    TextDoc doc;
    doc.id = id;
    // Sections b and c differ in id but share a label, which lets the tests tell a change of label
    // from a change of section.
    doc.sections = {TextSection{.id = u"a"_qs, .label = u"א"_qs, .paragraphs = {}},
                    TextSection{.id = u"b"_qs, .label = u"ב"_qs, .paragraphs = {}},
                    TextSection{.id = u"c"_qs, .label = u"ב"_qs, .paragraphs = {}}};
    // Each entry is a section id, a colon and a number; the part before the colon ties a passage
    // to its section.
    const QStringList from{u"a:1"_qs, u"a:2"_qs, u"b:1"_qs, u"c:1"_qs};
    for (int n = 1; n <= 4; ++n) {
        doc.passages.push_back(Passage{.id = u"sample-5752/0"_qs + QString::number(n),
                                       .from = from[n - 1],
                                       .to = from[n - 1]});
    }
    return doc;
}

// One letter per node: Locked, Open, Current, Done.
QString statesOf(const Journey& journey) {
    QString letters;
    for (const JourneyNode& node : journey.nodes) {
        // Uses the enum value as an index, so the letters must stay in the order of the NodeState
        // enumerators. A reordered enum would change the expected strings in the whole table.
        letters += u"LOCD"_qs.at(static_cast<int>(node.state));
    }
    return letters;
}

struct JourneyCase {
    const char* name;
    // Position of the home text: 0 gives the reading node in front, a later text gives the review
    // node.
    int index;
    ReadingFigures reading;
    QHash<int, int> stars;  // by passage number; others have none
    bool starElsewhere;
    // Five letters: the reading or review node, then passages 1 to 4. Because that first node has
    // index 0, passage n sits at index n in the two fields below, and -1 means no such node. In
    // "firstPassageDone", ODCLL has its D at 1 and its C at 2.
    QString states;
    int current;
    int lastDone;
};

class JourneyStates : public ::testing::TestWithParam<JourneyCase> {};

TEST_P(JourneyStates, OneCurrentNodeAndLockedUntilThePreviousHasAStar) {
    const JourneyCase& c = GetParam();
    const TextDoc text = journeyText();
    const JourneyInput input{
        .home = &text,
        .index = c.index,
        .reading = c.reading,
        .resultOf =
            [&](const QString& id) {
                // Takes the passage number from the last digit of the id, so "sample-5752/03"
                // looks up 3. This holds only while the sample text has fewer than ten passages.
                return PassageResult{.stars = c.stars.value(id.right(1).toInt(), 0), .points = 0};
            },
        .anyPassageStarred = c.starElsewhere || !c.stars.isEmpty()};
    const Journey journey = buildJourney(input, S(AppLang::en));
    EXPECT_EQ(statesOf(journey), c.states);
    EXPECT_EQ(journey.currentIndex, c.current);
    EXPECT_EQ(journey.lastDone, c.lastDone);
    // Follows lastDone and not the stars: in "starAfterAGap" passage 2 has three stars but is
    // locked, so no node counts as done.
    EXPECT_EQ(journey.anyDone, c.lastDone >= 0);
    // Looks at the passages alone. In "allPassagesReadingUntouched" the reading node is still
    // open, yet this is true because all four passages have a star.
    EXPECT_EQ(journey.allPassagesDone, c.stars.size() == 4 && !c.stars.values().contains(0));
}

const ReadingFigures kFresh{};
const ReadingFigures kSkipped{.skipped = true};
const ReadingFigures kStarted{.points = 5, .started = true};
// Unlike kStarted these figures carry stage stars, and the tables expect the reading node as done
// instead of merely open.
const ReadingFigures kReadingDone{.bestStageStars = 2, .points = 40, .started = true};
// One entry for each of the four passages, none of them zero, as the allPassagesDone check above
// demands.
const QHash<int, int> kAll{{1, 1}, {2, 3}, {3, 2}, {4, 1}};

INSTANTIATE_TEST_SUITE_P(
    Cases, JourneyStates,
    ::testing::Values(
        // The reading node is suggested; passage 1 waits, open, behind it.
        JourneyCase{"fresh", 0, kFresh, {}, false, u"COLLL"_qs, 0, -1},
        JourneyCase{"readingSkipped", 0, kSkipped, {}, false, u"OCLLL"_qs, 1, -1},
        JourneyCase{"readingStarted", 0, kStarted, {}, false, u"OCLLL"_qs, 1, -1},
        // A star on another text is enough to stop suggesting the reading.
        JourneyCase{"starOnAnotherText", 0, kFresh, {}, true, u"OCLLL"_qs, 1, -1},
        JourneyCase{"readingDone", 0, kReadingDone, {}, false, u"DCLLL"_qs, 1, 0},
        JourneyCase{"firstPassageDone", 0, kFresh, {{1, 2}}, false, u"ODCLL"_qs, 2, 1},
        // A zero-star entry does not open the next passage.
        JourneyCase{"zeroStars", 0, kFresh, {{1, 0}}, false, u"OCLLL"_qs, 1, -1},
        // Stars on 02 after an unstarred 01: 02 is locked; 03 follows a
        // starred passage, so it is open, but 01 is the current one.
        JourneyCase{"starAfterAGap", 0, kFresh, {{2, 3}}, false, u"OCLOL"_qs, 1, -1},
        JourneyCase{"allDone", 0, kReadingDone, kAll, false, u"DDDDD"_qs, -1, 4},
        JourneyCase{"allPassagesReadingUntouched", 0, kFresh, kAll, false, u"ODDDD"_qs, -1, 4},
        // Not the first text: the review node is never current.
        JourneyCase{"reviewFresh", 1, kFresh, {}, false, u"OCLLL"_qs, 1, -1},
        JourneyCase{
            "reviewWithStars", 2, ReadingFigures{.reviewStars = 1}, {}, false, u"DCLLL"_qs, 1, 0},
        JourneyCase{"reviewAllPassages", 1, kFresh, kAll, false, u"ODDDD"_qs, -1, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JourneyNodes, ReadingNodeOfTheFirstText) {
    const TextDoc text = journeyText();
    // The two star figures differ on purpose of the checks: a reading node must show the 3 of
    // bestStageStars, a review node the 2 of reviewStars.
    const ReadingFigures reading{
        .bestStageStars = 3, .points = 120, .started = true, .reviewStars = 2};
    // S() without a language yields the Hebrew strings here, hence the Hebrew title expected
    // below.
    const Journey journey = buildJourney({.home = &text, .index = 0, .reading = reading}, S());
    const JourneyNode& node = journey.nodes.front();
    EXPECT_EQ(node.number, 0);
    EXPECT_EQ(node.passageId, std::nullopt);
    EXPECT_EQ(node.glyph, u"אָ"_qs);
    EXPECT_EQ(node.reviewSlug, std::nullopt);
    EXPECT_EQ(node.stars, 3);
    EXPECT_EQ(node.points, 120);
    EXPECT_EQ(node.sectionTitle, u"קריאה"_qs);
}

TEST(JourneyNodes, ReviewNodeOfALaterText) {
    // An id of several words shows the whole slug rule: the leading "tx_" goes and each underscore
    // becomes a hyphen, giving "lech-lecha-5752".
    const TextDoc text = journeyText(u"tx_lech_lecha_5752"_qs);
    const ReadingFigures reading{
        .bestStageStars = 3, .points = 120, .started = true, .reviewStars = 2};
    const Journey journey =
        buildJourney({.home = &text, .index = 1, .reading = reading}, S(AppLang::en));
    const JourneyNode& node = journey.nodes.front();
    EXPECT_EQ(node.reviewSlug, u"lech-lecha-5752"_qs);
    EXPECT_EQ(node.glyph, u"אָ"_qs);
    EXPECT_EQ(node.stars, 2);
    // The review node shows no points, although the reading figures passed in hold 120.
    EXPECT_EQ(node.points, 0);
    // Review stars alone make this node done; the 2 given here are enough.
    EXPECT_EQ(node.state, NodeState::done);
    EXPECT_EQ(node.sectionTitle, u"Reading review"_qs);
}

TEST(JourneyNodes, PassageNodesCarryNumberResultAndDividersWhereTheLabelChanges) {
    const TextDoc text = journeyText();
    // Passages 3 and 4 are left out. QHash::value then returns a default PassageResult, which is
    // why node 4 is expected with 0 points.
    const QHash<QString, PassageResult> results{{u"sample-5752/01"_qs, {.stars = 2, .points = 35}},
                                                {u"sample-5752/02"_qs, {.stars = 1, .points = 12}}};
    const Journey journey =
        buildJourney({.home = &text,
                      .index = 0,
                      .resultOf = [&](const QString& id) { return results.value(id); },
                      .anyPassageStarred = true},
                     S(AppLang::en));
    // The loop and the checks below index up to node 4, so a wrong size has to end the test here.
    ASSERT_EQ(journey.nodes.size(), 5U);
    // The passages carry the labels א, א, ב, ב. A title appears only where the label differs from
    // the one before, so passage 4 has none although it opens section c.
    const std::vector<std::optional<QString>> titles{u"Reading"_qs, u"Section א"_qs, std::nullopt,
                                                     u"Section ב"_qs, std::nullopt};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(journey.nodes[i].sectionTitle, titles[i]) << "node " << i;
    }
    const JourneyNode& second = journey.nodes[2];
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(second.passageId, u"sample-5752/02"_qs);
    EXPECT_EQ(second.glyph, std::nullopt);
    EXPECT_EQ(second.stars, 1);
    EXPECT_EQ(second.points, 12);
    EXPECT_EQ(journey.nodes[4].number, 4);
    EXPECT_EQ(journey.nodes[4].points, 0);
}

TEST(JourneyNodes, HebrewSectionTitle) {
    const TextDoc text = journeyText();
    const Journey journey = buildJourney({.home = &text, .index = 0}, S(AppLang::he));
    EXPECT_EQ(journey.nodes[1].sectionTitle, u"סעיף א"_qs);
}

TEST(JourneyNodes, BrokenContentStillGivesNodes) {
    // A copy that can be changed: each of the three edits breaks a different field, and the
    // journey must still have all its nodes.
    TextDoc text = journeyText();
    text.id = u"tx"_qs;                       // too short for a slug
    text.passages[1].id = u"sample/last"_qs;  // no digits at the end
    text.passages[2].from = u"zz:1"_qs;       // no such section
    const Journey journey = buildJourney({.home = &text, .index = 3}, S(AppLang::en));
    ASSERT_EQ(journey.nodes.size(), 5U);
    // An id with nothing to strip is used as the slug unchanged.
    EXPECT_EQ(journey.nodes[0].reviewSlug, u"tx"_qs);
    // With no digits to read from the id, the number falls back to the passage's place in the
    // text, here the second.
    EXPECT_EQ(journey.nodes[2].number, 2);
    // A passage whose section is not found gets no title, and it also clears the remembered label,
    // as the next check shows.
    EXPECT_EQ(journey.nodes[3].sectionTitle, std::nullopt);
    // The label after a passage without a section is a change again.
    EXPECT_EQ(journey.nodes[4].sectionTitle, u"Section ב"_qs);
}

TEST(JourneyNodes, NoHomeTextGivesNoNodes) {
    const Journey journey = buildJourney({}, S());
    // A default input has no home text; the result is an empty journey, so callers must not take
    // the front node without checking.
    EXPECT_TRUE(journey.nodes.empty());
    EXPECT_EQ(journey.currentIndex, -1);
}

TEST(ResumeText, FirstTextWithAPassageUnderOneStar) {
    const std::vector<TextDoc> texts{catalogueText(u"tx_a"_qs, 2), catalogueText(u"tx_b"_qs),
                                     catalogueText(u"tx_c"_qs)};
    // The catalogue holds pointers into texts, which is what allows the checks below to compare
    // addresses. The vector must stay alive and must not grow.
    const Catalogue catalogue = catalogueOf(texts);
    QHash<QString, int> stars;
    // Captures stars by reference, so the same lookup sees each later change to the hash.
    const StarsOf starsOf = [&](const QString& id) { return stars.value(id, 0); };
    EXPECT_EQ(resumeText(catalogue, starsOf), &texts[0]);
    // tx_a is finished, tx_b has no entry and tx_c has an entry of 0. Both of the latter count as
    // unfinished, and the earlier one in the catalogue wins.
    stars = {{u"tx_a/01"_qs, 1}, {u"tx_a/02"_qs, 3}, {u"tx_c/01"_qs, 0}};
    EXPECT_EQ(resumeText(catalogue, starsOf), &texts[1]);
    stars.insert(u"tx_b/01"_qs, 1);
    EXPECT_EQ(resumeText(catalogue, starsOf), &texts[2]);
    stars.insert(u"tx_c/01"_qs, 2);
    // With no unfinished passage left the result is null, whereas homeTextDoc falls back to the
    // first text.
    EXPECT_EQ(resumeText(catalogue, starsOf), nullptr);
}

}  // namespace
}  // namespace tirvanel::test
