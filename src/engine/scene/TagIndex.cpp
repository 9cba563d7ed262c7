#include "engine/scene/TagIndex.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace radarline {

namespace {

bool madeBefore(const SceneObject* a, const SceneObject* b) {
    return a->id() < b->id();
}

void insertInOrder(std::vector<SceneObject*>& bucket, SceneObject& object) {
    if (bucket.empty() || madeBefore(bucket.back(), &object)) {
        bucket.push_back(&object);
        return;
    }
    bucket.insert(std::upper_bound(bucket.begin(), bucket.end(), &object, madeBefore), &object);
}

} // namespace

void TagIndex::add(SceneObject& object) {
    const std::string& key = (object.*key_)();
    auto it = buckets_.find(key);
    if (it == buckets_.end()) {
        it = buckets_.emplace(key, std::vector<SceneObject*>{}).first;
    }
    insertInOrder(it->second, object);
}

void TagIndex::retag(SceneObject& object, std::string_view oldTag) {
    if (auto it = buckets_.find(oldTag); it != buckets_.end()) {
        // Most often the object was made a moment ago and stands last.
        std::vector<SceneObject*>& bucket = it->second;
        if (auto at = std::find(bucket.rbegin(), bucket.rend(), &object); at != bucket.rend()) {
            bucket.erase(std::next(at).base());
        }
    }
    add(object);
}

void TagIndex::dropDestroyed() {
    for (auto& [tag, bucket] : buckets_) {
        std::erase_if(bucket, [](const SceneObject* object) { return object->isDestroyed(); });
    }
}

const std::vector<SceneObject*>& TagIndex::withTag(std::string_view tag) const {
    auto it = buckets_.find(tag);
    return it == buckets_.end() ? none_ : it->second;
}

} // namespace radarline
