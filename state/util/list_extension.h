#pragma once

#include "state/util/util.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

// List helpers over std::vector and ranges. Equality is the element type's operator==; random
// choices draw from the shared generator.
class ListExtension {
public:
    // The first element whose selector value is the smallest (largest); ties go to the earliest.
    // An empty sequence throws std::invalid_argument.
    template <std::ranges::forward_range Sequence, typename Selector>
    static std::ranges::range_value_t<Sequence> FindMin(const Sequence& sequence, Selector selector);
    template <std::ranges::forward_range Sequence, typename Selector>
    static std::ranges::range_value_t<Sequence> FindMax(const Sequence& sequence, Selector selector);

    template <typename T> static void AddToNotDuplicate(std::vector<T>& list, const T& t);
    // Keeps the first occurrences in place and returns a copy of the result.
    template <typename T> static std::vector<T> Unique(std::vector<T>& list);
    // Swaps every index with a random index of the whole list.
    template <typename T> static std::vector<T>& Shuffle(std::vector<T>& list);

    // The element at targetNo, removed. A bad index logs and throws std::out_of_range; the list is
    // unchanged. Removes the first element equal to it.
    template <typename T> static T GetAndRemove(std::vector<T>& list, int targetNo);
    template <typename T> static T Pop(std::vector<T>& list) {
        return GetAndRemove(list, static_cast<int>(list.size()) - 1);
    }
    template <typename T> static T Dequeue(std::vector<T>& list) { return GetAndRemove(list, 0); }

    // Cyclic neighbours of the first element equal to current; an unknown current gives the first
    // (last) element, an empty list the type's default.
    template <typename T> static T GetNext(const std::vector<T>& list, const T& current);
    template <typename T> static T GetPrev(const std::vector<T>& list, const T& current);

    // An empty list logs and gives the type's default.
    template <typename T> static T GetAtRandom(const std::vector<T>& list);
    template <typename T> static T GetAndRemoveAtRandom(std::vector<T>& list);

private:
    [[noreturn]] static void FailOutOfRange(std::size_t count, int targetNo);
    [[noreturn]] static void FailEmpty(const char* operation);
    static void LogEmpty();

    template <typename Sequence, typename Selector, typename Better>
    static std::ranges::range_value_t<Sequence> FindExtreme(const Sequence& sequence, Selector& selector,
                                                            Better better, const char* operation);
};

template <typename Sequence, typename Selector, typename Better>
std::ranges::range_value_t<Sequence> ListExtension::FindExtreme(const Sequence& sequence, Selector& selector,
                                                                Better better, const char* operation) {
    auto it = std::ranges::begin(sequence);
    const auto end = std::ranges::end(sequence);
    if (it == end) {
        FailEmpty(operation);
    }
    auto best = it;
    auto bestValue = std::invoke(selector, *it);
    for (++it; it != end; ++it) {
        auto value = std::invoke(selector, *it);
        if (better(value, bestValue)) {
            best = it;
            bestValue = std::move(value);
        }
    }
    return *best;
}

template <std::ranges::forward_range Sequence, typename Selector>
std::ranges::range_value_t<Sequence> ListExtension::FindMin(const Sequence& sequence, Selector selector) {
    return FindExtreme(
        sequence, selector, [](const auto& value, const auto& best) { return value < best; }, "FindMin");
}

template <std::ranges::forward_range Sequence, typename Selector>
std::ranges::range_value_t<Sequence> ListExtension::FindMax(const Sequence& sequence, Selector selector) {
    return FindExtreme(
        sequence, selector, [](const auto& value, const auto& best) { return best < value; }, "FindMax");
}

template <typename T> void ListExtension::AddToNotDuplicate(std::vector<T>& list, const T& t) {
    if (std::find(list.begin(), list.end(), t) == list.end()) {
        list.push_back(t);
    }
}

template <typename T> std::vector<T> ListExtension::Unique(std::vector<T>& list) {
    std::vector<T> unique;
    for (const auto& item : list) {
        AddToNotDuplicate(unique, item);
    }
    list = unique;
    return unique;
}

template <typename T> std::vector<T>& ListExtension::Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int j = Util::Rand(0, count);
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
    return list;
}

template <typename T> T ListExtension::GetAndRemove(std::vector<T>& list, int targetNo) {
    if (targetNo < 0 || static_cast<std::size_t>(targetNo) >= list.size()) {
        FailOutOfRange(list.size(), targetNo);
    }
    T item = list[static_cast<std::size_t>(targetNo)];
    list.erase(std::find(list.begin(), list.end(), item));
    return item;
}

template <typename T> T ListExtension::GetNext(const std::vector<T>& list, const T& current) {
    if (list.empty()) {
        return T{};
    }
    const auto found = std::find(list.begin(), list.end(), current);
    if (found == list.end() || std::next(found) == list.end()) {
        return list.front();
    }
    return *std::next(found);
}

template <typename T> T ListExtension::GetPrev(const std::vector<T>& list, const T& current) {
    if (list.empty()) {
        return T{};
    }
    const auto found = std::find(list.begin(), list.end(), current);
    if (found == list.end() || found == list.begin()) {
        return list.back();
    }
    return *std::prev(found);
}

template <typename T> T ListExtension::GetAtRandom(const std::vector<T>& list) {
    if (list.empty()) {
        LogEmpty();
        return T{};
    }
    return list[static_cast<std::size_t>(Util::Rand(0, static_cast<int>(list.size())))];
}

template <typename T> T ListExtension::GetAndRemoveAtRandom(std::vector<T>& list) {
    T item = GetAtRandom(list);
    if (const auto found = std::find(list.begin(), list.end(), item); found != list.end()) {
        list.erase(found);
    }
    return item;
}
