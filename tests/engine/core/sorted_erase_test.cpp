#include "engine/scene/SortedErase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace radarline {
namespace {

using Ids = std::vector<std::uint64_t>;

// Entries carry their id and a label of their own, so a survivor moved without its id, or an id moved
// without its entry, shows.
struct Entry {
    std::uint64_t id;
    std::string label;
    friend bool operator==(const Entry&, const Entry&) = default;
};

std::vector<Entry> erased(std::vector<Entry> entries, const Ids& doomed) {
    const std::size_t kept = eraseSortedIds(
        entries.size(), doomed, [&entries](std::size_t i) { return entries[i].id; },
        [&entries](std::size_t from, std::size_t to, std::size_t dest) {
            EXPECT_LT(dest, from) << "entries only ever move down";
            for (std::size_t i = from; i < to; ++i) {
                entries[dest + i - from] = std::move(entries[i]);
            }
        });
    entries.resize(kept);
    return entries;
}

TEST(SortedErase, TakesOutEveryEntryOfTheDoomedIdsAndKeepsTheRestInOrder) {
    // Ids 3 and 7 have two entries each, as an object with two behaviours in one list does.
    const std::vector<Entry> list{{1, "a"},  {2, "b"},  {3, "c1"}, {3, "c2"}, {5, "d"},
                                  {7, "e1"}, {7, "e2"}, {8, "f"},  {9, "g"}};
    struct Case {
        const char* what;
        Ids doomed;
        std::vector<Entry> left;
    };
    const Case cases[] = {
        {"none", {}, list},
        {"ids the list does not hold", {0, 4, 6, 10}, list},
        {"the first",
         {1},
         {{2, "b"}, {3, "c1"}, {3, "c2"}, {5, "d"}, {7, "e1"}, {7, "e2"}, {8, "f"}, {9, "g"}}},
        {"the last",
         {9},
         {{1, "a"}, {2, "b"}, {3, "c1"}, {3, "c2"}, {5, "d"}, {7, "e1"}, {7, "e2"}, {8, "f"}}},
        {"adjacent, with both entries of one id",
         {2, 3, 5},
         {{1, "a"}, {7, "e1"}, {7, "e2"}, {8, "f"}, {9, "g"}}},
        {"scattered among missing ones",
         {1, 4, 7, 10},
         {{2, "b"}, {3, "c1"}, {3, "c2"}, {5, "d"}, {8, "f"}, {9, "g"}}},
        {"every other", {2, 5, 8}, {{1, "a"}, {3, "c1"}, {3, "c2"}, {7, "e1"}, {7, "e2"}, {9, "g"}}},
        {"all", {1, 2, 3, 5, 7, 8, 9}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(erased(list, c.doomed), c.left) << c.what;
    }
    EXPECT_TRUE(erased({}, {1, 2}).empty()) << "an empty list";
}

} // namespace
} // namespace radarline
