/*
 * Checks how a location string becomes a stack of pages, and how a Router moves from one stack to
 * the next. The match tests call matchLocation directly and compare names, keys and parameters.
 * The Router tests spy on the rows that the PageStack model inserts and removes, because a page
 * whose row is never removed keeps its state. Their spies are created after the first go, so the
 * counts cover the later moves alone. Page keys link the two halves: matching hands them out, and
 * they tell a page that stays from one that must be rebuilt.
 */
#include "app/router/router.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace tirvanel {
namespace {

struct RouteCase {
    const char* location;
    QStringList names;   // the stack from the root down
    QStringList keys;    // empty: not checked
    QVariantMap params;  // of the last page; empty: not checked
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RouteCase. With it a failing row is reported by its location.
void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.location;
}

class MatchLocation : public ::testing::TestWithParam<RouteCase> {};

TEST_P(MatchLocation, BuildsTheStackOfTheMatchedPath) {
    const RouteCase& c = GetParam();
    const QList<Page> pages = matchLocation(QString::fromUtf8(c.location));
    QStringList names;
    QStringList keys;
    for (const Page& page : pages) {
        names.append(page.name);
        keys.append(page.key);
    }
    // The names are gathered first and compared as one list, so a failure shows the whole stack.
    EXPECT_EQ(names, c.names);
    if (!c.keys.isEmpty()) {
        EXPECT_EQ(keys, c.keys);
    }
    // Walks the expected entries, so further parameters on the page do not fail a row. A parameter
    // that is missing yields an invalid QVariant, which differs from the expected value.
    for (auto it = c.params.begin(); it != c.params.end(); ++it) {
        EXPECT_EQ(pages.last().params.value(it.key()), it.value()) << it.key().toStdString();
    }
}

// The passage id is joined from two segments: bereishis-5752 and 01 give bereishis-5752/01, with
// the leading zero kept, while a stage's n is the integer 3. Escapes are decoded, so a%20b reads
// as "a b". One trailing slash is accepted, but a doubled inner slash, a missing leading slash and
// an empty location are not.
INSTANTIATE_TEST_SUITE_P(
    Routes, MatchLocation,
    ::testing::Values(
        RouteCase{"/", {"home"}, {"/"}, {}},
        RouteCase{"/settings", {"home", "settings"}, {"/", "/settings"}, {}},
        RouteCase{"/settings/about", {"home", "settings", "about"}, {}, {}},
        RouteCase{"/settings/", {"home", "settings"}, {}, {}},
        RouteCase{"/reading", {"home", "reading"}, {}, {}},
        RouteCase{"/reading/vowels", {"home", "reading", "vowels"}, {}, {}},
        RouteCase{"/reading/stage/3",
                  {"home", "reading", "stage"},
                  {"/", "/reading", "stage-3"},
                  {{"n", 3}}},
        RouteCase{"/reading/review/bereishis-5752",
                  {"home", "reading", "review"},
                  {"/", "/reading", "review-bereishis-5752"},
                  {{"text", "bereishis-5752"}}},
        RouteCase{"/read/bereishis-5752/01",
                  {"home", "study"},
                  {"/", "/read/bereishis-5752/01"},
                  {{"passageId", "bereishis-5752/01"}, {"text", "bereishis-5752"}, {"n", "01"}}},
        RouteCase{"/read/bereishis-5752/01/game",
                  {"home", "study", "game"},
                  {"/", "/read/bereishis-5752/01", "/read/bereishis-5752/01/game"},
                  {{"passageId", "bereishis-5752/01"}}},
        RouteCase{"/read/a%20b/02", {"home", "study"}, {}, {{"passageId", "a b/02"}}},
        RouteCase{"/kit", {"home", "kit"}, {"/", "/kit"}, {}},
        // What matches nothing, or cannot build its page, is the error page.
        RouteCase{"/reading/stage/x", {"error"}, {}, {{"location", "/reading/stage/x"}}},
        RouteCase{"/nowhere", {"error"}, {}, {}}, RouteCase{"/read/only-text", {"error"}, {}, {}},
        RouteCase{"/read/a/01/game/more", {"error"}, {}, {}},
        RouteCase{"/settings//about", {"error"}, {}, {}}, RouteCase{"settings", {"error"}, {}, {}},
        RouteCase{"", {"error"}, {}, {}}));

TEST(MatchLocation, ExtraTravelsWithTheLastPageOnly) {
    const QList<Page> pages = matchLocation(u"/read/x/01/game"_qs, {u"a|b"_qs});
    // Fatal on a wrong size, because the next lines index pages 1 and 2.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[1].extra.isEmpty());
    EXPECT_EQ(pages[2].extra, QStringList{u"a|b"_qs});
}

TEST(ParentLocation, LeadsOneLevelUp) {
    EXPECT_EQ(parentLocation(u"/read/x/01/game"_qs), u"/read/x/01");
    // Up is the page below in the stack, not the path less one segment: nothing is built for
    // /reading/stage alone, so two segments go.
    EXPECT_EQ(parentLocation(u"/reading/stage/2"_qs), u"/reading");
    EXPECT_EQ(parentLocation(u"/settings"_qs), u"/");
    EXPECT_EQ(parentLocation(u"/"_qs), u"/");
    EXPECT_EQ(parentLocation(u"/nowhere"_qs), u"/");
}

TEST(Router, KeepsSharedPagesAndReplacesTheRest) {
    Router router(nullptr);
    PageStack* stack = router.pages();
    router.go(u"/read/x/01"_qs);
    QSignalSpy removed(stack, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(stack, &QAbstractItemModel::rowsInserted);

    router.go(u"/read/x/01/game"_qs);  // home and study stay, the game is added
    EXPECT_EQ(removed.count(), 0);
    ASSERT_EQ(inserted.count(), 1);
    // Argument 1 of rowsInserted is the first new row: home is 0, study is 1, the game is 2.
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(stack->count(), 3);

    router.back();  // to the study page, which is kept
    EXPECT_EQ(router.location(), u"/read/x/01");
    EXPECT_EQ(stack->count(), 2);
    // Still the one insertion from before: going back took the game away and built nothing.
    EXPECT_EQ(inserted.count(), 1);
}

TEST(Router, AnotherStageBuildsAFreshPage) {
    Router router(nullptr);
    router.go(u"/reading/stage/1"_qs);
    QSignalSpy removed(router.pages(), &QAbstractItemModel::rowsRemoved);
    // Both locations give a page named stage, so the key, stage-1 against stage-2, must decide
    // that it is a different page.
    router.go(u"/reading/stage/2"_qs);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 2);  // only the stage page is replaced
    EXPECT_EQ(router.pages()->pages().last().key, u"stage-2");
}

// The vowel table opens over a round's summary or a study page; going back
// must find that page alive (its state intact), not its parent path.
TEST(Router, APushedPageGoesBackToItsOpener) {
    struct Case {
        // The location that is open when the vowel table is pushed; back must return exactly here.
        const char* opener;
        QStringList below;
    };
    for (const Case& c : {Case{"/reading/stage/2", {u"home"_qs, u"reading"_qs, u"stage"_qs}},
                          Case{"/read/x/01", {u"home"_qs, u"study"_qs}},
                          Case{"/reading", {u"home"_qs, u"reading"_qs}}}) {
        // Names the opener in a failure message, since the same checks run for three of them.
        SCOPED_TRACE(c.opener);
        Router router(nullptr);
        router.go(QString::fromUtf8(c.opener));
        QSignalSpy removed(router.pages(), &QAbstractItemModel::rowsRemoved);

        // A go to this location would give home, reading, vowels. The push leaves the opener's own
        // stack in place and adds vowels on top, for instance home, study, vowels.
        router.push(u"/reading/vowels"_qs);
        EXPECT_EQ(router.location(), u"/reading/vowels");
        QStringList names;
        for (const Page& page : router.pages()->pages()) {
            names.append(page.name);
        }
        EXPECT_EQ(names, c.below + QStringList{u"vowels"_qs});
        EXPECT_EQ(removed.count(), 0);  // nothing under it was rebuilt

        router.back();
        EXPECT_EQ(router.location(), QString::fromUtf8(c.opener));
        EXPECT_EQ(router.pages()->count(), c.below.size());
        // One removal, and the count is back to the opener's: the vowel page went and the pages
        // below it stayed.
        EXPECT_EQ(removed.count(), 1);
    }
}

TEST(Router, GoingSomewhereForgetsThePushedPages) {
    Router router(nullptr);
    router.go(u"/read/x/01"_qs);
    router.push(u"/reading/vowels"_qs);
    router.push(u"/reading/vowels"_qs);  // already there: nothing stacks up
    EXPECT_EQ(router.pages()->count(), 3);
    router.go(u"/reading"_qs);
    // Had the earlier stack been remembered, this would lead to /read/x/01; after a go it leads to
    // the parent of /reading.
    router.back();
    EXPECT_EQ(router.location(), u"/");
}

TEST(Router, BackFromTheTopOrAnUnknownPlaceLeadsHome) {
    Router router(nullptr);
    EXPECT_FALSE(router.canGoBack());
    router.go(u"/nowhere"_qs);
    // The error page stands alone in its stack, yet going back must be possible from it.
    EXPECT_TRUE(router.canGoBack());
    router.back();
    EXPECT_EQ(router.location(), u"/");
    ASSERT_EQ(router.pages()->count(), 1);
    EXPECT_EQ(router.pages()->pages().first().name, u"home");
}

TEST(PageStack, ExposesItsPagesToViews) {
    Router router(nullptr);
    router.go(u"/read/x/07/game"_qs, {u"k"_qs});
    const PageStack* stack = router.pages();
    const QHash<int, QByteArray> roles = stack->roleNames();
    // Row 2 is the game, the last of home, study and game; row 3 below is one past the end and
    // must give an invalid value.
    const QModelIndex last = stack->index(2);
    // Roles are looked up by name, the way a QML delegate reaches them, so their numbers may
    // change freely.
    EXPECT_EQ(stack->data(last, roles.key("name")).toString(), u"game");
    EXPECT_EQ(stack->data(last, roles.key("params")).toMap().value(u"passageId"_qs).toString(),
              u"x/07");
    EXPECT_EQ(stack->data(last, roles.key("extra")).toStringList(), QStringList{u"k"_qs});
    EXPECT_FALSE(stack->data(stack->index(3), roles.key("name")).isValid());
}

}  // namespace
}  // namespace tirvanel
