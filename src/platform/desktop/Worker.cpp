/*
 * Runs queued callbacks in order on one thread. A job leaves the queue only after it has run, so
 * an empty queue tells finishAll that nothing is running either.
 */
#include "platform/desktop/Worker.h"

namespace qv {

void Worker::add(Callback job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_all();
}

void Worker::finishAll() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty(); });
}

void Worker::serve(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // After a stop request this stays true while jobs remain, so they still run.
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
        const Callback job = std::move(jobs.front());
        lock.unlock();
        job();
        lock.lock();
        jobs.pop_front();
        changed.notify_all();
    }
}

} // namespace qv
