#include "app/reading/decode_summary.h"

#include "app/router/router.h"
#include "core/content/decoding_content.h"
#include "core/decoding/reading_progress.h"
#include "core/strings/strings.h"

namespace tirvanel {

DecodeSummary::DecodeSummary(Round round, const DecodingContent& /*content*/,
                             const ReadingProgress& /*progress*/, const S& strings, Router* router,
                             QObject* parent)
    : QObject(parent), round_(std::move(round)), router_(router) {
    title_ = strings.resultTitle(round_.stars);
}

DecodeSummary::~DecodeSummary() = default;

QString DecodeSummary::firstTryFigure() const {
    return QString::number(round_.firstTryRight) + u'/' + QString::number(round_.questions.size());
}

int DecodeSummary::confettiSize() const {
    return round_.stars >= 3 ? Large : round_.stars == 2 ? Medium : Small;
}

QVariantList DecodeSummary::words() const {
    return {};
}

QString DecodeSummary::wordsHeading() const {
    return {};
}

QString DecodeSummary::wordsToggle() const {
    return {};
}

void DecodeSummary::toggleWords() {
    showAll_ = !showAll_;
    emit changed();
}

QString DecodeSummary::primaryKey() const {
    return {};
}

QString DecodeSummary::primaryIcon() const {
    return {};
}

void DecodeSummary::primary() {}

void DecodeSummary::again() {
    emit againRequested();
}

void DecodeSummary::backToReading() {
    router_->go(u"/reading"_qs);
}

void DecodeSummary::toJourney() {
    router_->go(u"/"_qs);
}

void DecodeSummary::openVowels() {
    router_->push(u"/reading/vowels"_qs);
}

}  // namespace tirvanel
