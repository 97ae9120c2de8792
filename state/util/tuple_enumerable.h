#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

// A lazy view of (index, item) pairs over a sequence, index counting from 0. Each walk reads the
// sequence anew; items are the sequence's own references.
template <std::ranges::view Base>
class EnumeratedView : public std::ranges::view_interface<EnumeratedView<Base>> {
public:
    class Iterator {
    public:
        using BaseIterator = std::ranges::iterator_t<Base>;
        using value_type = std::pair<int, std::ranges::range_reference_t<Base>>;
        using difference_type = std::ranges::range_difference_t<Base>;

        Iterator() = default;
        Iterator(BaseIterator current, int index) : current_(std::move(current)), index_(index) {}

        value_type operator*() const { return {index_, *current_}; }
        Iterator& operator++() {
            ++current_;
            ++index_;
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, const std::ranges::sentinel_t<Base>& end) {
            return it.current_ == end;
        }

    private:
        BaseIterator current_{};
        int index_ = 0;
    };

    EnumeratedView() = default;
    explicit EnumeratedView(Base base) : base_(std::move(base)) {}

    Iterator begin() { return Iterator(std::ranges::begin(base_), 0); }
    std::ranges::sentinel_t<Base> end() { return std::ranges::end(base_); }

private:
    Base base_{};
};

class TupleEnumerable {
public:
    // A temporary sequence is kept inside the view; a named one is walked where it lives.
    template <std::ranges::viewable_range Sequence> static auto Enumerated(Sequence&& sequence) {
        return EnumeratedView<std::views::all_t<Sequence>>(std::views::all(std::forward<Sequence>(sequence)));
    }

    template <std::ranges::input_range Sequence, typename T>
    static bool Contains(const Sequence& sequence, const T& item) {
        return std::ranges::find(sequence, item) != std::ranges::end(sequence);
    }
};
