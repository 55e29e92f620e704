#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/http/Connection.hpp"
#include "engine/http/PendingRequest.hpp"

namespace engine::http {

// Runs requests on worker threads, at most the request's limit at once per server, and keeps
// idle kept-alive connections per server for the next request. Its end aborts what still runs.
class RequestDispatcher {
public:
    RequestDispatcher();
    ~RequestDispatcher();
    RequestDispatcher(const RequestDispatcher&) = delete;
    RequestDispatcher& operator=(const RequestDispatcher&) = delete;

    void Enqueue(std::shared_ptr<PendingRequest> job);

private:
    static constexpr size_t kMaxWorkers = 32;

    class Stopper;
    struct Pool {
        int active = 0;
        std::vector<std::unique_ptr<Connection>> idle;
    };

    void WorkerLoop();
    // The first queued request whose server has a free connection; null when none.
    std::shared_ptr<PendingRequest> TakeRunnable();
    void Run(PendingRequest& job);

    std::shared_ptr<Stopper> stopper_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<PendingRequest>> queued_;
    std::vector<std::shared_ptr<PendingRequest>> running_;
    std::map<std::string, Pool> pools_;
    std::vector<std::thread> workers_;
    size_t idleWorkers_ = 0;
    bool stopping_ = false;
};

}  // namespace engine::http
