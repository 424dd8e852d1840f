/*
 * Turns a path into the stack of pages it stands for by walking a fixed route tree depth first.
 * matchRoute() consumes the segments of one route and hands the rest to matchChildren(), which
 * adds that route's page and tries its children until nothing is left over. matchLocation() then
 * lets completePage() derive parameters and keys, and replaces the whole result with one error
 * page if any step fails.
 */
#include "app/router/route_match.h"

#include <QUrl>
#include <algorithm>
#include <span>

namespace tirvanel {

namespace {

// One node of the tree. A route may take several segments yet gives one page: "study" consumes
// three, as in "/read/x/01".
struct Route {
    QString name;
    QStringList segments;  // ":x" is a parameter
    std::vector<Route> children;
};

// Paths relative to their parent, as the screens navigate to them.
const Route& routeTree() {
    static const Route root{
        u"home"_qs,
        {},
        {
            {u"settings"_qs, {u"settings"_qs}, {{u"about"_qs, {u"about"_qs}, {}}}},
            {u"reading"_qs,
             {u"reading"_qs},
             {
                 {u"vowels"_qs, {u"vowels"_qs}, {}},
                 {u"stage"_qs, {u"stage"_qs, u":n"_qs}, {}},
                 {u"review"_qs, {u"review"_qs, u":text"_qs}, {}},
             }},
            {u"study"_qs, {u"read"_qs, u":text"_qs, u":n"_qs}, {{u"game"_qs, {u"game"_qs}, {}}}},
            // The daily review of words across all passages.
            {u"wordReview"_qs, {u"review"_qs}, {}},
            // Every control of the kit in each of its states, for checks; no
            // screen leads here.
            {u"kit"_qs, {u"kit"_qs}, {}},
        }};
    return root;
}

// Fills in what the screens need from the raw parameters; false when the
// page cannot be built from them.
bool completePage(Page& page) {
    if (page.name == u"stage") {
        bool ok = false;
        const int n = page.params.value(u"n"_qs).toString().toInt(&ok);
        if (!ok) {
            return false;
        }
        // The text is replaced by the integer, so "05" and "5" share the key "stage-5".
        page.params.insert(u"n"_qs, n);
        page.key = u"stage-"_qs + QString::number(n);
    } else if (page.name == u"review") {
        // Built from the decoded text, so an escaped and a plain spelling of the same text share
        // one key.
        page.key = u"review-"_qs + page.params.value(u"text"_qs).toString();
    } else if (page.name == u"study" || page.name == u"game") {
        // For "/read/x/01" this gives "x/01"; n stays text here, which preserves its leading zero.
        page.params.insert(u"passageId"_qs, page.params.value(u"text"_qs).toString() + u'/' +
                                                page.params.value(u"n"_qs).toString());
    }
    return true;
}

bool matchChildren(const Route& route, std::span<const QString> rest, QString location,
                   QVariantMap params, QList<Page>& pages);

// location and params are taken by value, so a branch that fails leaves the caller's copies
// unchanged for the next sibling. Only pages is shared.
bool matchRoute(const Route& route, std::span<const QString> segments, QString location,
                QVariantMap params, QList<Page>& pages) {
    if (segments.size() < static_cast<std::size_t>(route.segments.size())) {
        return false;
    }
    for (qsizetype i = 0; i < route.segments.size(); ++i) {
        const QString& pattern = route.segments[i];
        const QString& segment = segments[static_cast<std::size_t>(i)];
        if (pattern.startsWith(u':')) {
            // Decoding comes after the split, so an escaped slash ends up inside the parameter and
            // does not start a new segment. The location keeps the escaped form.
            params.insert(pattern.mid(1), QUrl::fromPercentEncoding(segment.toUtf8()));
        } else if (pattern != segment) {
            return false;
        }
        location += u'/' + segment;
    }
    return matchChildren(route, segments.subspan(static_cast<std::size_t>(route.segments.size())),
                         location, params, pages);
}

bool matchChildren(const Route& route, std::span<const QString> rest, QString location,
                   QVariantMap params, QList<Page>& pages) {
    // Added before the children are tried, which puts the pages in order from the root down.
    Page page{route.name, location.isEmpty() ? u"/"_qs : location, {}, params, {}};
    page.key = page.location;
    pages.append(page);
    if (rest.empty()) {
        return true;
    }
    for (const Route& child : route.children) {
        if (matchRoute(child, rest, location, params, pages)) {
            return true;
        }
    }
    // Takes the page back when segments are left that no child accepts, so the next sibling finds
    // the stack as it was.
    pages.removeLast();
    return false;
}

// Drops the query and one trailing slash: "/read/x/01/?a=b" gives read, x, 01. A doubled slash
// leaves an empty segment, which matchLocation() rejects.
QStringList segmentsOf(const QString& location) {
    QString path = location;
    const qsizetype query = path.indexOf(u'?');
    if (query >= 0) {
        path.truncate(query);
    }
    if (path.size() > 1 && path.endsWith(u'/')) {
        path.chop(1);
    }
    if (!path.startsWith(u'/')) {
        return {u""_qs};  // never matches
    }
    return path == u"/" ? QStringList{} : path.mid(1).split(u'/');
}

}  // namespace

QList<Page> matchLocation(const QString& location, const QStringList& extra) {
    const QStringList segments = segmentsOf(location);
    QList<Page> pages;
    // The order matters: completePage() changes the pages in place and may run only once the match
    // has filled them.
    const bool matched = !segments.contains(QString()) &&
                         matchChildren(routeTree(), segments, QString(), {}, pages) &&
                         std::all_of(pages.begin(), pages.end(), completePage);
    if (!matched) {
        return {
            Page{u"error"_qs, location, u"error:"_qs + location, {{u"location"_qs, location}}, {}}};
    }
    pages.last().extra = extra;
    return pages;
}

QString parentLocation(const QString& location) {
    const QList<Page> pages = matchLocation(location);
    // An error page stands alone in its list, so an unknown location has "/" as its parent, just
    // as the root does.
    return pages.size() >= 2 ? pages[pages.size() - 2].location : u"/"_qs;
}

}  // namespace tirvanel
