/*
 * Finds where the learner can go after a round and turns one Round record into the figures the
 * results show. nextPassageAfter() yields the following passage, which fits the record's `next`
 * field. RoundResults takes the record over and works out most figures on each read; the two texts
 * are built once in the constructor, because the strings object is not kept.
 */
#include "app/game/round_results.h"

#include "core/content/content_error.h"
#include "core/text/paragraph_keys.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace tirvanel {

namespace {

int numberOf(const Passage& passage) {
    try {
        // number() can throw; 0 stands in, so the passage can still be offered.
        return passage.number();
    } catch (const ContentError&) {
        return 0;
    }
}

QString passageLabel(const TextDoc& text, const Passage& passage, const S& strings) {
    QString label = strings.passage() + u' ' + QString::number(numberOf(passage));
    try {
        // A throw comes before anything is appended, so the label keeps its plain passage number.
        label += u" · "_qs + strings.section(sectionLabel(text, passage.from));
    } catch (const ContentError&) {
        // A passage whose first paragraph names no section is still offered.
    }
    return label;
}

}  // namespace

std::optional<NextPassage> nextPassageAfter(const std::vector<const TextDoc*>& texts,
                                            const QString& passageId, const S& strings) {
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const TextDoc& text = *texts[t];
        const auto here = std::find_if(text.passages.begin(), text.passages.end(),
                                       [&](const Passage& p) { return p.id == passageId; });
        if (here == text.passages.end()) {
            continue;
        }
        // `here` is not the end at this point, so std::next() is valid and gives the end for the
        // last passage.
        if (const auto next = std::next(here); next != text.passages.end()) {
            return NextPassage{next->id, numberOf(*next), true, passageLabel(text, *next, strings)};
        }
        // Texts without passages are skipped: after the last passage of A, with B empty, comes the
        // first of C.
        for (std::size_t u = t + 1; u < texts.size(); ++u) {
            const TextDoc& following = *texts[u];
            if (!following.passages.empty()) {
                const Passage& first = following.passages.front();
                return NextPassage{first.id, numberOf(first), false,
                                   strings.sichaName(following.id, following.work)};
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

RoundResults::RoundResults(Round round, const S& strings, QObject* parent)
    : QObject(parent), round_(std::move(round)) {
    // remaining() reads round_, which is already filled; the `round` parameter has been moved
    // from.
    anotherRoundText_ = strings.nextRound(remaining());
    shareText_ = strings.shareResultText(round_.passageNumber, round_.stars, round_.siteUrl);
}

int RoundResults::unlockedNumber() const {
    return round_.unlockedNext && round_.next && round_.next->sameText ? round_.next->number : 0;
}

int RoundResults::covered() const {
    // The inner max keeps the upper bound at 0 or more, as std::clamp requires. With asked = 12
    // and total = 10 this gives 10, so nothing remains and no further round is offered.
    return std::clamp(round_.asked, 0, std::max(round_.total, 0));
}

int RoundResults::accuracy() const {
    if (round_.answered <= 0) {
        return 0;
    }
    // 100.0 forces floating-point division: 2 right of 3 is 66.67 and gives 67.
    return static_cast<int>(std::lround(100.0 * round_.correct / round_.answered));
}

int RoundResults::comprehension() const {
    if (!round_.comprehension) {
        return -1;
    }
    return *round_.comprehension ? 1 : 0;
}

QVariantList RoundResults::missed() const {
    QVariantList list;
    list.reserve(static_cast<qsizetype>(round_.missed.size()));
    for (const Missed& entry : round_.missed) {
        list.append(QVariantMap{{u"word"_qs, entry.word}, {u"meaning"_qs, entry.meaning}});
    }
    return list;
}

}  // namespace tirvanel
