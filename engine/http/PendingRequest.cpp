/*
 * Carries a request between a worker thread, which queues answer bytes and then an outcome, and a
 * main thread that drains both through Pump. PushFragment fills a bounded queue under mutex_,
 * DeliverFragments empties it, and Finish or Abort sets outcome_. The connection pointer has its
 * own mutex, so a slow stop() does not hold up Pump. TakeOutcome needs a Pump that has returned
 * true.
 */
#include "engine/http/PendingRequest.hpp"

#include <httplib.h>

#include "engine/core/Log.hpp"

namespace engine::http {

std::string ExchangeSettings::PoolKey(const Url& url) const {
    return url.Origin() + "|" + (proxy ? proxy->Origin() : "") + "|" + caCertificateFile;
}

namespace {

SteadyClock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

// deadline_ is computed from started_ and settings_, so those members must be declared before it.
// The clock starts here, so time spent queued counts too.
PendingRequest::PendingRequest(HttpRequest request, Url url, ExchangeSettings settings,
                               std::shared_ptr<HttpLog> log)
    : request_(std::move(request)),
      url_(std::move(url)),
      settings_(std::move(settings)),
      log_(std::move(log)),
      started_(SteadyClock::now()),
      deadline_(started_ + Seconds(settings_.requestTimeout)) {}

bool PendingRequest::PushFragment(const char* data, size_t length) {
    std::unique_lock lock(mutex_);
    // The size is checked before the fragment is added, so the queue may pass 4 MiB by one
    // fragment. An abort also ends this wait.
    drained_.wait(lock, [this] { return aborted_ || queuedBytes_ < kMaxQueuedBytes; });
    if (aborted_) return false;
    fragments_.emplace_back(data, length);
    queuedBytes_ += length;
    return true;
}

void PendingRequest::Attach(httplib::ClientImpl* connection) {
    std::lock_guard lock(connectionMutex_);
    connection_ = connection;
}

void PendingRequest::Detach() {
    std::lock_guard lock(connectionMutex_);
    connection_ = nullptr;
}

void PendingRequest::StopConnection() {
    std::lock_guard lock(connectionMutex_);
    if (connection_ != nullptr) connection_->stop();
}

void PendingRequest::Finish(HttpOutcome outcome) {
    std::lock_guard lock(mutex_);
    if (!outcome_) outcome_ = std::move(outcome);
}

void PendingRequest::Abort(HttpFailureKind kind, const std::string& message, bool overrideOutcome) {
    {
        std::lock_guard lock(mutex_);
        aborted_ = true;
        if (!outcome_ || overrideOutcome)
            outcome_ = HttpOutcome{std::nullopt, HttpRequestError(kind, message)};
        // Pump reports completion only with an empty queue, so an abort must drop what is waiting.
        fragments_.clear();
        queuedBytes_ = 0;
    }
    drained_.notify_all();
    if (requestStop_) requestStop_();
}

bool PendingRequest::Pump(const CancellationToken& token) {
    bool finished = false;
    {
        std::lock_guard lock(mutex_);
        finished = outcome_.has_value();
    }
    if (!finished && token.IsCancellationRequested()) {
        Abort(HttpFailureKind::Aborted, "The request was aborted");
    } else if (!finished && SteadyClock::now() >= deadline_) {
        Abort(HttpFailureKind::ProcessingTimeout, "No complete answer within the request time-out");
    }
    DeliverFragments();
    log_->Deliver();
    {
        std::lock_guard lock(mutex_);
        // A fragment may have been queued during delivery; the finish handler then waits for a
        // later Pump.
        if (!outcome_ || !fragments_.empty()) return false;
    }
    RunFinishHandler();
    log_->Deliver();
    return true;
}

void PendingRequest::DeliverFragments() {
    std::deque<std::string> fragments;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets the handler run without the lock while the worker goes on queueing.
        fragments.swap(fragments_);
        queuedBytes_ = 0;
    }
    drained_.notify_all();
    for (const std::string& fragment : fragments) {
        if (aborted_) return;
        bool keepGoing = false;
        try {
            keepGoing = request_.fragmentHandler()(
                {reinterpret_cast<const uint8_t*>(fragment.data()), fragment.size()});
        } catch (const std::exception& error) {
            LogException(error);
        }
        // A handler that throws counts as refusing. The override replaces even a success the
        // worker has already recorded.
        if (!keepGoing)
            Abort(HttpFailureKind::Aborted, "The request was aborted by its fragment handler", true);
    }
}

void PendingRequest::RunFinishHandler() {
    if (finishHandled_ || !request_.finishHandler()) return;
    // Set before the call, so a handler that throws is not run again.
    finishHandled_ = true;
    try {
        request_.finishHandler()(*outcome_);
    } catch (const std::exception& error) {
        LogException(error);
    }
}

}  // namespace engine::http
