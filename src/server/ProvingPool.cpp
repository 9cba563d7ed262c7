/*
 * Runs jobs on a fixed set of threads fed from one queue under a mutex. trySubmit adds at the back
 * and wakes one worker; a worker takes from the front and runs the job outside the lock, so others
 * can submit and start jobs meanwhile. The destructor sets the stop flag, wakes all workers and
 * joins them once the queue is empty.
 */
#include "server/ProvingPool.h"

#include <algorithm>

namespace radarline::server {

ProvingPool::ProvingPool(std::size_t workers, std::size_t queueLength) : queueLength_(queueLength) {
    // With no worker, a queued job would never run.
    workers = std::max<std::size_t>(workers, 1);
    threads_.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) {
        threads_.emplace_back([this] { work(); });
    }
}

ProvingPool::~ProvingPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (auto& thread : threads_) {
        thread.join();
    }
}

bool ProvingPool::trySubmit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || jobs_.size() >= queueLength_) {
            return false;
        }
        jobs_.push_back(std::move(job));
    }
    ready_.notify_one();
    return true;
}

void ProvingPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            // Queued jobs are finished before the pool stops: each is a run someone was told was taken.
            ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Jobs must catch their own exceptions: one escaping a thread ends the process.
        job();
    }
}

} // namespace radarline::server
