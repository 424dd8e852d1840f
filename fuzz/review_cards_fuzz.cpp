// Whatever text is stored under "reviewCards", reading it gives a deck (or
// the empty one) and never crashes; what is read is written back and reads
// again as the same deck, and choosing the day's round from it stays within
// the deck and the day's cap. The JSON reader's doubles are not always
// correctly rounded (a far exponent comes back an ulp or two away), so the
// two numbers of a card are compared to a part in 10^15.
#include "core/review/daily_review.h"
#include "core/review/review_deck.h"

#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool close(double a, double b) {
    return std::fabs(a - b) <= 1e-15 * std::fmax(std::fabs(a), std::fabs(b));
}

bool same(const tirvanel::ReviewCard& a, const tirvanel::ReviewCard& b) {
    tirvanel::ReviewCard exact = b;
    exact.memory = a.memory;
    return a == exact && close(a.memory.stability, b.memory.stability) &&
           close(a.memory.difficulty, b.memory.difficulty);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString stored =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const tirvanel::Loaded<tirvanel::ReviewDeck> loaded = tirvanel::readReviewDeck(stored);
    const QString written = tirvanel::writeReviewDeck(loaded.value);
    const tirvanel::Loaded<tirvanel::ReviewDeck> again = tirvanel::readReviewDeck(written);
    if (!again.intact || again.value.cards.size() != loaded.value.cards.size() ||
        again.value.reviewedOn != loaded.value.reviewedOn ||
        again.value.reviewedCount != loaded.value.reviewedCount) {
        std::abort();
    }
    for (std::size_t i = 0; i < loaded.value.cards.size(); ++i) {
        const auto& [key, card] = loaded.value.cards.entryAt(i);
        if (again.value.cards.entryAt(i).first != key ||
            !same(card, again.value.cards.entryAt(i).second)) {
            std::abort();
        }
    }
    const QDate today(2025, 6, 11);
    const tirvanel::DailyReview review = tirvanel::dailyReview(loaded.value, today);
    if (review.offered > tirvanel::kDailyReviewCap || review.offered > review.due ||
        review.round.size() > static_cast<std::size_t>(tirvanel::kReviewRoundSize) ||
        static_cast<std::size_t>(review.due) > loaded.value.cards.size()) {
        std::abort();
    }
    return 0;
}
