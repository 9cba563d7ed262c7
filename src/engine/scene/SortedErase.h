#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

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

} // namespace radarline
