/*
 * Hands queued requests to worker threads and keeps their connections for reuse. Enqueue ties a
 * request's abort to the Stopper, queues it and may add a worker; WorkerLoop takes a job through
 * TakeRunnable, runs it, then frees its slot and wakes the others. mutex_ guards the queue, the
 * running list, the pools and the counters, and is released during the exchange itself. The pool
 * key must come out the same when a slot is taken and when it is freed.
 */
#include "engine/http/RequestDispatcher.hpp"

#include <httplib.h>

#include <algorithm>

#include "engine/http/Exchange.hpp"

namespace engine::http {

// Shuts aborted requests' connections on a thread of its own: a connection that is still
// connecting holds its lock until it is through, and the main thread must not wait for that.
class RequestDispatcher::Stopper {
public:
    Stopper() : thread_([this] { Loop(); }) {}
    ~Stopper() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void Post(std::shared_ptr<PendingRequest> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void Loop() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Empty after the wait means stopping_ is set, so jobs posted before shutdown are
            // still handled.
            if (jobs_.empty()) return;
            std::shared_ptr<PendingRequest> job = std::move(jobs_.front());
            jobs_.pop_front();
            // Unlocked because StopConnection can block, and Post needs this mutex on the main
            // thread.
            lock.unlock();
            job->StopConnection();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<PendingRequest>> jobs_;
    bool stopping_ = false;
    // Declared last: the thread starts in the constructor and uses the members above at once.
    std::thread thread_;
};

RequestDispatcher::RequestDispatcher() : stopper_(std::make_shared<Stopper>()) {}

RequestDispatcher::~RequestDispatcher() {
    std::vector<std::shared_ptr<PendingRequest>> unfinished;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        unfinished.assign(queued_.begin(), queued_.end());
        unfinished.insert(unfinished.end(), running_.begin(), running_.end());
        queued_.clear();
    }
    // Done without mutex_, which the workers need to wind up their jobs; the copied pointers keep
    // the requests alive.
    for (const auto& job : unfinished) {
        job->Abort(HttpFailureKind::Aborted, "The HTTP client was shut down");
        job->StopConnection();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void RequestDispatcher::Enqueue(std::shared_ptr<PendingRequest> job) {
    // Weak pointers, because the request stores this callback: a shared one to itself would be a
    // cycle that never frees it.
    std::weak_ptr<Stopper> stopper = stopper_;
    std::weak_ptr<PendingRequest> weakJob = job;
    job->SetStopRequest([stopper, weakJob] {
        if (auto alive = stopper.lock())
            if (auto pending = weakJob.lock()) alive->Post(std::move(pending));
    });
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(job));
        if (idleWorkers_ == 0 && workers_.size() < kMaxWorkers)
            workers_.emplace_back([this] { WorkerLoop(); });
    }
    wake_.notify_all();
}

std::shared_ptr<PendingRequest> RequestDispatcher::TakeRunnable() {
    for (auto it = queued_.begin(); it != queued_.end(); ++it) {
        const std::string key = (*it)->settings().PoolKey((*it)->url());
        // A full server is skipped, not waited for: with a limit of 10 and 10 active, its next
        // request stays queued while a later one for another server runs. The caller must hold
        // mutex_.
        if (pools_[key].active >= (*it)->settings().maxConnectionsPerServer) continue;
        std::shared_ptr<PendingRequest> job = std::move(*it);
        queued_.erase(it);
        ++pools_[key].active;
        running_.push_back(job);
        return job;
    }
    return nullptr;
}

void RequestDispatcher::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        std::shared_ptr<PendingRequest> job;
        ++idleWorkers_;
        // stopping_ is tested first, so no job is taken during shutdown and a null job means the
        // loop ends.
        wake_.wait(lock, [&] { return stopping_ || (job = TakeRunnable()) != nullptr; });
        --idleWorkers_;
        if (!job) return;
        lock.unlock();
        Run(*job);
        lock.lock();
        std::erase(running_, job);
        --pools_[job->settings().PoolKey(job->url())].active;
        wake_.notify_all();
    }
}

void RequestDispatcher::Run(PendingRequest& job) {
    const std::string key = job.settings().PoolKey(job.url());
    std::unique_ptr<Connection> connection;
    {
        std::lock_guard lock(mutex_);
        auto& idle = pools_[key].idle;
        if (!idle.empty()) {
            connection = std::move(idle.back());
            idle.pop_back();
        }
    }
    if (!connection) connection = OpenConnection(job);
    HttpOutcome outcome = RunExchange(job, *connection);
    // After an abort or a failure the connection may be shut or midway through an answer, so it is
    // not kept.
    const bool reusable = job.settings().keepAlive && !job.Aborted() && !outcome.failure &&
                          connection->client().is_socket_open();
    job.Finish(std::move(outcome));
    if (!reusable) return;
    std::lock_guard lock(mutex_);
    if (!stopping_) pools_[key].idle.push_back(std::move(connection));
}

}  // namespace engine::http
