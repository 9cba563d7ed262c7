/*
 * Keeps a token bucket per key and refills it without a timer: allow works out what has come in
 * since the bucket was last updated. One mutex guards the whole table, and allow already holds it
 * when it calls prune to make room for a new key.
 */
#include "server/RateLimiter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace radarline::server {

// A request costs a whole token, so a burst below 1 would let none through. With at least 2 keys,
// dropping half the table frees at least one place.
RateLimiter::RateLimiter(double perMinute, double burst, std::size_t maxKeys)
    : perSecond_(perMinute / 60.0), burst_(std::max(1.0, burst)),
      maxKeys_(std::max<std::size_t>(maxKeys, 2)) {}

bool RateLimiter::allow(const std::string& key, Clock::time_point now, int& retryAfterSeconds) {
    std::lock_guard lock(mutex_);
    auto found = buckets_.find(key);
    if (found == buckets_.end()) {
        if (buckets_.size() >= maxKeys_) {
            prune(now);
        }
        found = buckets_.emplace(key, Bucket{burst_, now}).first;
    }
    Bucket& bucket = found->second;
    // `now` is taken before the lock, so another thread may have updated the bucket later than
    // that; such a call adds no tokens and leaves the time alone.
    const double elapsed = std::chrono::duration<double>(now - bucket.updated).count();
    if (elapsed > 0) {
        bucket.tokens = std::min(burst_, bucket.tokens + elapsed * perSecond_);
        bucket.updated = now;
    }
    if (bucket.tokens >= 1.0) {
        bucket.tokens -= 1.0;
        retryAfterSeconds = 0;
        return true;
    }
    // At 30 a minute (0.5 a second) a bucket holding 0.25 waits 0.75 / 0.5 = 1.5 seconds, rounded
    // up to 2. The tiny subtraction stops rounding error from lifting an exact 2 to 3.
    const double wait = perSecond_ > 0 ? (1.0 - bucket.tokens) / perSecond_ : 3600.0;
    retryAfterSeconds = static_cast<int>(std::min(3600.0, std::ceil(wait - 1e-9)));
    retryAfterSeconds = std::max(1, retryAfterSeconds);
    return false;
}

std::size_t RateLimiter::keyCount() const {
    std::lock_guard lock(mutex_);
    return buckets_.size();
}

void RateLimiter::prune(Clock::time_point now) {
    // A bucket that would be full by now holds nothing a fresh one would not.
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        const double elapsed = std::chrono::duration<double>(now - it->second.updated).count();
        if (it->second.tokens + elapsed * perSecond_ >= burst_) {
            it = buckets_.erase(it);
        } else {
            ++it;
        }
    }
    if (buckets_.size() < maxKeys_) {
        return;
    }
    std::vector<std::pair<Clock::time_point, std::string>> byAge;
    byAge.reserve(buckets_.size());
    for (const auto& [key, bucket] : buckets_) {
        byAge.emplace_back(bucket.updated, key);
    }
    std::sort(byAge.begin(), byAge.end());
    for (std::size_t i = 0; i < byAge.size() / 2; ++i) {
        buckets_.erase(byAge[i].second);
    }
}

} // namespace radarline::server
