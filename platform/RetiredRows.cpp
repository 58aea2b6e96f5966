/*
 * Rows pass through a mutex-guarded queue to one worker thread, which frees them in the order
 * handed over. Waiting for the queue to drain uses the same mutex and a busy flag.
 */
#include "platform/RetiredRows.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

namespace {

// From this many rows a source is let go on the worker.
constexpr int rowsWorthAWorker = 1000;

class Retirement {
public:
    void hand(std::shared_ptr<const GridRowSource>&& rows) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(rows));
            // Started by the first long list; until then waiting finds an empty queue and returns
            // at once.
            if (!worker_.joinable())
                worker_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
        }
        wake_.notify_all();
    }

    void waitUntilEmpty() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

    ~Retirement() {
        if (worker_.joinable()) {
            worker_.request_stop();
            wake_.notify_all();
        }
    }

private:
    void run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return !queue_.empty() || stop.stop_requested(); });
            // A stop request alone does not end the loop: sources still queued are freed first.
            if (queue_.empty())
                return;
            std::shared_ptr<const GridRowSource> rows = std::move(queue_.front());
            queue_.pop_front();
            // The queue may now be empty while these rows still exist; the flag keeps
            // waitUntilEmpty from returning early.
            busy_ = true;
            lock.unlock();
            // Freed with the mutex released, so that hand need not wait for a long list's
            // destruction.
            rows.reset();
            lock.lock();
            busy_ = false;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<const GridRowSource>> queue_;
    bool busy_ = false;
    std::jthread worker_; // last: stopped and joined before the rest goes
};

Retirement& retirement() {
    static Retirement instance;
    return instance;
}

} // namespace

void retireRows(std::shared_ptr<const GridRowSource>&& rows) {
    // With another holder left, dropping this hold frees nothing, so no worker is needed; 999 rows
    // are freed right here, 1000 go to the worker.
    if (rows && rows.use_count() == 1 && rows->rowCount() >= rowsWorthAWorker)
        retirement().hand(std::move(rows));
    rows.reset();
}

void waitForRetiredRows() {
    retirement().waitUntilEmpty();
}

} // namespace platform
