#pragma once

#include <QHash>
#include <QString>
#include <cstddef>
#include <utility>
#include <vector>

namespace tirvanel {

// A map from text keys to values that keeps document (insertion) order and
// finds a key in constant time: the dictionary's forms are looked up many
// times per passage.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<QString, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // The value under `key`, or nullptr.
    const V* find(const QString& key) const {
        const auto found = index_.constFind(key);
        return found == index_.cend() ? nullptr
                                      : &entries_[static_cast<std::size_t>(found.value())].second;
    }
    bool contains(const QString& key) const { return index_.contains(key); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& entryAt(std::size_t i) const { return entries_.at(i); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // For building: a key seen again keeps its first position and takes the new value.
    void reserve(std::size_t n) {
        entries_.reserve(n);
        index_.reserve(static_cast<qsizetype>(n));
    }
    void insert(QString key, V value) {
        const qsizetype sizeBefore = index_.size();
        qsizetype& slot = index_[key];
        if (index_.size() != sizeBefore) {
            slot = static_cast<qsizetype>(entries_.size());
            entries_.emplace_back(std::move(key), std::move(value));
        } else {
            entries_[static_cast<std::size_t>(slot)].second = std::move(value);
        }
    }

private:
    std::vector<Entry> entries_;
    QHash<QString, qsizetype> index_;
};

}  // namespace tirvanel
