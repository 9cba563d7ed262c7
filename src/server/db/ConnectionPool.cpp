#include "server/db/ConnectionPool.h"

namespace radarline::server {

ConnectionPool::ConnectionPool(Factory factory, std::size_t size) {
    for (std::size_t i = 0; i < std::max<std::size_t>(size, 1); ++i) {
        idle_.push_back(factory());
    }
    dialect_ = idle_.front()->dialect();
}

ConnectionPool::Lease::~Lease() {
    if (connection_) {
        pool_->giveBack(std::move(connection_));
    }
}

ConnectionPool::Lease ConnectionPool::acquire() {
    std::unique_lock lock(mutex_);
    available_.wait(lock, [this] { return !idle_.empty(); });
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(connection));
}

void ConnectionPool::giveBack(std::unique_ptr<SqlConnection> connection) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(connection));
    }
    available_.notify_one();
}

} // namespace radarline::server
