#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace radarline::server {

// A fixed number of threads that prove runs, with a bounded queue in front of them. A job that is taken
// is run to its end even if whoever handed it in has gone (the run is proved and stored either way);
// a job that finds the queue full is refused at once, so the caller can say "try again later".
class ProvingPool {
public:
    ProvingPool(std::size_t workers, std::size_t queueLength);
    ~ProvingPool();
    ProvingPool(const ProvingPool&) = delete;
    ProvingPool& operator=(const ProvingPool&) = delete;

    // False, with nothing queued, when the queue is full.
    bool trySubmit(std::function<void()> job);

    std::size_t workerCount() const { return threads_.size(); }

private:
    void work();

    std::size_t queueLength_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace radarline::server
