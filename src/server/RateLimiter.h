#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace radarline::server {

// A token bucket per key (an address, a player): `burst` requests at once, then `perMinute` a minute.
// Each server process keeps its own buckets. The table is bounded: once it holds `maxKeys`, buckets
// that have filled up again (idle keys) are dropped, and if none has, the oldest half goes.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perMinute, double burst, std::size_t maxKeys = 100000);

    // Whether one more request of `key` may go now; if not, `retryAfterSeconds` says when one may.
    bool allow(const std::string& key, Clock::time_point now, int& retryAfterSeconds);
    bool allow(const std::string& key, int& retryAfterSeconds) {
        return allow(key, Clock::now(), retryAfterSeconds);
    }

    std::size_t keyCount() const;

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point updated;
    };
    void prune(Clock::time_point now);

    double perSecond_;
    double burst_;
    std::size_t maxKeys_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

} // namespace radarline::server
