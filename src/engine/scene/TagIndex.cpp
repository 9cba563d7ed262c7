/*
 * Files objects by a string read through key_, so the same code serves tags and names. Each string
 * has two parallel lists, ids ascending and the objects beside them, so a binary search over ids
 * gives the place in both. Every change must touch both lists alike.
 */
#include "engine/scene/TagIndex.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SortedErase.h"

#include <algorithm>
#include <utility>

namespace radarline {

void TagIndex::add(SceneObject& object) {
    const std::string& key = (object.*key_)();
    auto it = buckets_.find(key);
    if (it == buckets_.end()) {
        it = buckets_.emplace(key, Bucket{}).first;
    }
    Bucket& bucket = it->second;
    // Most often the object was made a moment ago and goes last.
    const auto at = bucket.ids.empty() || bucket.ids.back() < object.id()
                        ? bucket.ids.end()
                        : std::upper_bound(bucket.ids.begin(), bucket.ids.end(), object.id());
    // Worked out before the insert makes the iterator stale. With ids 3, 7, 9, object 5 lands at
    // index 1 in both lists.
    const auto index = at - bucket.ids.begin();
    bucket.ids.insert(at, object.id());
    bucket.objects.insert(bucket.objects.begin() + index, &object);
}

// The object must already bear its new string, since add() files it by that.
void TagIndex::retag(SceneObject& object, std::string_view oldTag) {
    if (auto it = buckets_.find(oldTag); it != buckets_.end()) {
        Bucket& bucket = it->second;
        const auto at = std::lower_bound(bucket.ids.begin(), bucket.ids.end(), object.id());
        if (at != bucket.ids.end() && *at == object.id()) {
            const auto index = at - bucket.ids.begin();
            bucket.ids.erase(at);
            bucket.objects.erase(bucket.objects.begin() + index);
        }
    }
    add(object);
}

// The objects must still bear the strings they are filed under.
void TagIndex::dropObjects(std::span<SceneObject* const> objects) {
    // The objects by the list of the tag they bear.
    std::vector<std::pair<Bucket*, std::uint64_t>> doomed;
    doomed.reserve(objects.size());
    for (const SceneObject* object : objects) {
        if (auto it = buckets_.find((object->*key_)()); it != buckets_.end()) {
            doomed.emplace_back(&it->second, object->id());
        }
    }
    dropByList(doomed, [](Bucket& bucket, std::span<const std::uint64_t> ids) {
        eraseSortedIdsFrom(bucket.ids, bucket.objects, ids);
    });
}

// The reference shows later changes to the list; copy it before changing tags during a walk.
const std::vector<SceneObject*>& TagIndex::withTag(std::string_view tag) const {
    auto it = buckets_.find(tag);
    return it == buckets_.end() ? none_ : it->second.objects;
}

} // namespace radarline
