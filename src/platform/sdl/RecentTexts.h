#pragma once

#include "platform/sdl/TextSurface.h"

#include <cstddef>
#include <functional>
#include <list>
#include <map>

namespace radarline {

// Rendered texts kept while they are among the most recently used: the least recently used go once
// there are too many or they hold too many pixels. `Value` is what a backend keeps of a text (a
// texture, a coverage mask); `release` is told of each one that goes.
template <typename Value> class RecentTexts {
public:
    static constexpr std::size_t kMaxEntries = 512;
    static constexpr std::size_t kMaxPixels = 8u << 20;

    explicit RecentTexts(std::function<void(Value&)> release = {}) : release_(std::move(release)) {}
    ~RecentTexts() {
        for (auto& [key, entry] : entries_) {
            if (release_) {
                release_(entry.value);
            }
        }
    }
    RecentTexts(const RecentTexts&) = delete;
    RecentTexts& operator=(const RecentTexts&) = delete;

    // The value kept for `key`, now the most recent; null when there is none.
    Value* find(const TextKey& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            return nullptr;
        }
        recency_.splice(recency_.begin(), recency_, it->second.recent);
        return &it->second.value;
    }
    // Keeps `value` (of `pixels` pixels) for `key`, which is not kept yet, making room first.
    Value& add(TextKey key, Value value, std::size_t pixels) {
        while (!recency_.empty() && (entries_.size() >= kMaxEntries || pixels_ + pixels > kMaxPixels)) {
            auto it = entries_.find(recency_.back());
            if (release_) {
                release_(it->second.value);
            }
            pixels_ -= it->second.pixels;
            entries_.erase(it);
            recency_.pop_back();
        }
        recency_.push_front(key);
        pixels_ += pixels;
        return entries_.emplace(std::move(key), Entry{std::move(value), pixels, recency_.begin()})
            .first->second.value;
    }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Value value;
        std::size_t pixels = 0;
        typename std::list<TextKey>::iterator recent;
    };
    std::function<void(Value&)> release_;
    std::map<TextKey, Entry> entries_;
    // Most recent first.
    std::list<TextKey> recency_;
    std::size_t pixels_ = 0;
};

} // namespace radarline
