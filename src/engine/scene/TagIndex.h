#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace radarline {

class SceneObject;

// The scene's objects by tag, each tag's in creation order, so that looking up what bears a tag costs
// what bears it, not what is in the scene. The scene keeps one by name as well: the index files objects
// under whichever of their texts it is given. Destroyed objects stay until dropObjects(); callers skip
// what is not live.
class TagIndex {
public:
    using Key = const std::string& (SceneObject::*)() const;
    explicit TagIndex(Key key) : key_(key) {}

    void add(SceneObject& object);
    // The object's tag (or name) has just changed from `oldTag`.
    void retag(SceneObject& object, std::string_view oldTag);
    // Takes these objects (in ascending id order, each filed under its present tag) out. Only their
    // tags' lists are touched, and none of the objects left in them is looked at.
    void dropObjects(std::span<SceneObject* const> objects);

    // Empty when no object ever bore the tag.
    const std::vector<SceneObject*>& withTag(std::string_view tag) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // The objects of one tag in creation order, and their ids beside them: a search for one of them
    // reads this array, not the objects.
    struct Bucket {
        std::vector<std::uint64_t> ids;
        std::vector<SceneObject*> objects;
    };
    Key key_;
    std::unordered_map<std::string, Bucket, Hash, std::equal_to<>> buckets_;
    std::vector<SceneObject*> none_;
};

} // namespace radarline
