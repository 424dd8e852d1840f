#pragma once

#include "core/content/content_error.h"

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tirvanel {

// A list read from the bundle whose elements are validated when they are
// used, not when the bundle is read (a section's paragraphs, a phrase's word
// indexes). An element of the wrong type is kept as a default value beside
// the error that the read would have given; reading that element, through
// at() or by iterating, throws that ContentError with its JSON path
// ("texts[0].sections[1].paragraphs[2]: expected a string"). Valid content
// carries no errors and pays one emptiness test per access.
template <class T>
class CheckedList {
public:
    struct Invalid {
        std::size_t index;
        ContentError error;
    };

    CheckedList() = default;
    // `invalid` in ascending index order.
    CheckedList(std::vector<T> items, std::vector<Invalid> invalid)
        : items_(std::move(items)), invalid_(std::move(invalid)) {}

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // Element i; throws the element's ContentError when it is invalid, and
    // std::out_of_range when i >= size().
    const T& at(std::size_t i) const {
        if (!invalid_.empty()) [[unlikely]] {
            throwIfInvalid(i);
        }
        return items_.at(i);
    }
    bool isValid(std::size_t i) const { return findInvalid(i) == nullptr; }
    // The first invalid element's error, or nullptr when all are valid.
    const ContentError* firstError() const {
        return invalid_.empty() ? nullptr : &invalid_.front().error;
    }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const T& operator*() const { return list_->at(i_); }
        const T* operator->() const { return &list_->at(i_); }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }

    private:
        friend class CheckedList;
        const_iterator(const CheckedList* list, std::size_t i) : list_(list), i_(i) {}
        const CheckedList* list_ = nullptr;
        std::size_t i_ = 0;
    };

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, items_.size()}; }

private:
    const Invalid* findInvalid(std::size_t i) const {
        for (const Invalid& invalid : invalid_) {
            if (invalid.index == i) {
                return &invalid;
            }
        }
        return nullptr;
    }
    void throwIfInvalid(std::size_t i) const {
        if (const Invalid* invalid = findInvalid(i)) {
            throw invalid->error;
        }
    }

    std::vector<T> items_;
    std::vector<Invalid> invalid_;
};

}  // namespace tirvanel
