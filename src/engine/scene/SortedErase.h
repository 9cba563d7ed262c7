#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace radarline {

// Takes out of a list kept in ascending order of object id every entry whose id is in `doomed` (also
// ascending; an id the list does not hold is passed over), keeping the order of the rest. Each doomed
// id is found by a binary search over the ids the list keeps beside its entries, and the survivors
// between the found places are moved down in one pass, so the cost is the searches and the moves,
// never a look at what the entries point to. `idAt(i)` is the id of entry i; `moveDown(from, to, dest)`
// moves entries [from, to) to start at dest (dest < from). Returns the list's new size; the caller
// cuts the list to it.
template <typename IdAt, typename MoveDown>
std::size_t eraseSortedIds(std::size_t size, std::span<const std::uint64_t> doomed, IdAt idAt,
                           MoveDown moveDown) {
    std::size_t read = 0;
    std::size_t write = 0;
    for (const std::uint64_t id : doomed) {
        std::size_t low = read;
        std::size_t high = size;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (idAt(middle) < id) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        if (low == size) {
            break;
        }
        std::size_t end = low;
        while (end < size && idAt(end) == id) {
            ++end;
        }
        if (end == low) {
            continue;
        }
        if (write != read) {
            moveDown(read, low, write);
        }
        write += low - read;
        read = end;
    }
    if (read == write) {
        return size;
    }
    moveDown(read, size, write);
    return write + (size - read);
}

// The same over a vector, cut to its survivors; `idAt(i)` is the id of entry i.
template <typename T, typename IdAt>
void eraseSortedIdsFrom(std::vector<T>& items, std::span<const std::uint64_t> doomed, IdAt idAt) {
    const auto at = [](std::size_t i) { return static_cast<std::ptrdiff_t>(i); };
    const std::size_t kept =
        eraseSortedIds(items.size(), doomed, idAt, [&](std::size_t from, std::size_t to, std::size_t dest) {
            std::move(items.begin() + at(from), items.begin() + at(to), items.begin() + at(dest));
        });
    items.erase(items.begin() + at(kept), items.end());
}

// The same over a vector whose ids are kept in a vector of their own beside it; both are cut.
template <typename T>
void eraseSortedIdsFrom(std::vector<std::uint64_t>& ids, std::vector<T>& items,
                        std::span<const std::uint64_t> doomed) {
    const auto at = [](std::size_t i) { return static_cast<std::ptrdiff_t>(i); };
    const std::size_t kept = eraseSortedIds(
        ids.size(), doomed, [&ids](std::size_t i) { return ids[i]; },
        [&](std::size_t from, std::size_t to, std::size_t dest) {
            std::move(ids.begin() + at(from), ids.begin() + at(to), ids.begin() + at(dest));
            std::move(items.begin() + at(from), items.begin() + at(to), items.begin() + at(dest));
        });
    ids.resize(kept);
    items.erase(items.begin() + at(kept), items.end());
}

// Hands each list the ids (ascending, each once) of the `doomed` pairs (list, id) that name it. The
// pairs come in any order and are sorted here.
template <typename List, typename Drop>
void dropByList(std::vector<std::pair<List*, std::uint64_t>>& doomed, Drop drop) {
    std::sort(doomed.begin(), doomed.end(), [](const auto& a, const auto& b) {
        return std::less<const List*>{}(a.first, b.first) || (a.first == b.first && a.second < b.second);
    });
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    std::vector<std::uint64_t> ids;
    for (std::size_t first = 0; first < doomed.size();) {
        List& list = *doomed[first].first;
        ids.clear();
        for (; first < doomed.size() && doomed[first].first == &list; ++first) {
            ids.push_back(doomed[first].second);
        }
        drop(list, std::span<const std::uint64_t>(ids));
    }
}

} // namespace radarline
