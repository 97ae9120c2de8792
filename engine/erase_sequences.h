#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Takes out of a list kept in sequence order the entries of the sequences given (sorted, each at
// most once; one not in the list is passed over). Each is looked for from the last one found,
// galloping, and the rest are moved up once, so the entries that stay are never looked into: the
// end of a frame with a death touches the dead, not the whole world.
template <class Entry, class SequenceOf>
void EraseSequences(std::vector<Entry>& list, const std::vector<std::uint64_t>& sequences,
                    SequenceOf sequenceOf) {
    const auto before = [&](const Entry& entry, std::uint64_t sequence) {
        return sequenceOf(entry) < sequence;
    };
    auto write = list.begin();
    auto read = list.begin();
    for (const std::uint64_t sequence : sequences) {
        auto low = read;
        auto high = read;
        for (std::ptrdiff_t step = 1; high != list.end() && before(*high, sequence); step *= 2) {
            low = high + 1;
            high += std::min(step, list.end() - high);
        }
        const auto found = std::lower_bound(low, high, sequence, before);
        if (found == list.end() || sequenceOf(*found) != sequence) {
            continue;
        }
        write = write == read ? found : std::move(read, found, write);
        read = found + 1;
    }
    if (write != read) {
        list.erase(std::move(read, list.end(), write), list.end());
    }
}

} // namespace engine
