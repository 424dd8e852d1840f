/*
 * Selects meanings that can serve as wrong choices by comparing their first words as integer ids.
 * GlossPoolIndex does the string work once for the whole pool; a DistractorPool then puts a
 * passage's own meanings in front and reuses the index's ids, and candidatesFor filters the joined
 * list. The DistractorPool holds pointers into the index, so the index must outlive it and stay
 * unchanged.
 */
#include "core/game/distractor_pool.h"

#include <QChar>
#include <QSet>

namespace tirvanel {

namespace {

bool endsFirstWord(QChar c) {
    // QChar::isSpace is Unicode's White_Space property.
    return c.isSpace() || c == u'(' || c == u',';
}

bool isEmptyText(const std::optional<QString>& text) {
    return !text || text->isEmpty();
}

// Ids are handed out densely from firstId upwards, which works because entries are only added and
// a table is used with the same firstId throughout. With firstId 40 and two words stored, the next
// new word gets 42.
int intern(QHash<QString, int>& ids, const QString& word, int firstId) {
    const auto found = ids.constFind(word);
    if (found != ids.cend()) {
        return found.value();
    }
    const int id = firstId + static_cast<int>(ids.size());
    ids.insert(word, id);
    return id;
}

}  // namespace

QString firstWord(const std::optional<QString>& text) {
    if (!text) {
        return {};
    }
    for (qsizetype i = 0; i < text->size(); ++i) {
        if (endsFirstWord(text->at(i))) {
            return text->left(i);
        }
    }
    return *text;
}

bool isBlankMeaning(const Localized& meaning) {
    return isEmptyText(meaning.he) && isEmptyText(meaning.en);
}

GlossPoolIndex::GlossPoolIndex(const std::vector<Localized>& pool) {
    meanings_.reserve(pool.size());
    firstWords_.reserve(pool.size());
    places_.reserve(static_cast<qsizetype>(pool.size()));
    for (const Localized& meaning : pool) {
        if (isBlankMeaning(meaning) || places_.contains(meaning)) {
            continue;
        }
        // The size is read before the push, so the stored place is the index of this meaning in
        // both meanings_ and firstWords_.
        places_.insert(meaning, static_cast<int>(meanings_.size()));
        meanings_.push_back(meaning);
        // Both languages share one id table; candidatesFor compares Hebrew only with Hebrew and
        // English only with English. A missing text gets an id too, so two meanings that both lack
        // an English text are kept apart.
        firstWords_.push_back({intern(wordIds_, firstWord(meaning.he), 0),
                               intern(wordIds_, firstWord(meaning.en), 0)});
    }
}

int GlossPoolIndex::indexOf(const Localized& meaning) const {
    return places_.value(meaning, -1);
}

int GlossPoolIndex::wordId(const QString& word) const {
    return wordIds_.value(word, -1);
}

DistractorPool::DistractorPool(const GlossPoolIndex& index, const std::vector<Localized>& leading)
    : index_(&index) {
    QSet<Localized> seen;
    for (const Localized& meaning : leading) {
        if (!isBlankMeaning(meaning) && !seen.contains(meaning)) {
            seen.insert(meaning);
            leading_.push_back(meaning);
        }
    }
    const std::size_t poolSize = index.meanings().size();
    meanings_.reserve(leading_.size() + poolSize);
    firstWords_.reserve(leading_.size() + poolSize);
    // A pool meaning that one of the passage's own comes before is dropped.
    std::vector<bool> taken(poolSize, false);
    // leading_ must be complete before this loop, because meanings_ stores the addresses of its
    // elements and a later push_back could move them.
    for (const Localized& meaning : leading_) {
        const auto ownId = [this, &index](const QString& word) {
            const int id = index.wordId(word);
            // New ids start at the index's word count, so they cannot collide with its own: an
            // index with 40 words numbers them 0 to 39, and the first unknown leading word gets
            // 40.
            return id >= 0 ? id : intern(leadingWordIds_, word, index.wordIdCount());
        };
        meanings_.push_back(&meaning);
        firstWords_.push_back({ownId(firstWord(meaning.he)), ownId(firstWord(meaning.en))});
        if (const int place = index.indexOf(meaning); place >= 0) {
            taken[static_cast<std::size_t>(place)] = true;
        }
    }
    for (std::size_t i = 0; i < poolSize; ++i) {
        if (!taken[i]) {
            meanings_.push_back(&index.meanings()[i]);
            firstWords_.push_back(index.firstWords()[i]);
        }
    }
}

int DistractorPool::wordId(const QString& word) const {
    const int id = index_->wordId(word);
    return id >= 0 ? id : leadingWordIds_.value(word, -1);
}

void DistractorPool::candidatesFor(const Localized& meaning,
                                   std::vector<std::uint32_t>& out) const {
    // A first word no meaning here has gives -1, which matches no one.
    const FirstWordIds own{wordId(firstWord(meaning.he)), wordId(firstWord(meaning.en))};
    out.clear();
    out.reserve(firstWords_.size());
    for (std::size_t i = 0; i < firstWords_.size(); ++i) {
        const FirstWordIds& other = firstWords_[i];
        // One shared first word in either language is enough to reject a meaning.
        if (other.he != own.he && other.en != own.en) {
            out.push_back(static_cast<std::uint32_t>(i));
        }
    }
}

}  // namespace tirvanel
