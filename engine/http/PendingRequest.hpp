#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/http/HttpLog.hpp"
#include "engine/http/HttpOutcome.hpp"
#include "engine/http/HttpRequest.hpp"
#include "engine/http/Url.hpp"
#include "engine/tasks/Cancellation.hpp"

namespace httplib {
class ClientImpl;
}

namespace engine::http {

using SteadyClock = std::chrono::steady_clock;

// The client's settings as they stood when a request was sent.
struct ExchangeSettings {
    double connectTimeout = 20.0;
    double requestTimeout = 60.0;
    bool keepAlive = true;
    std::string userAgent;
    std::optional<Url> proxy;
    std::string caCertificateFile;
    int maxConnectionsPerServer = 10;

    // Requests that may share a connection: same server, same proxy, same trust.
    std::string PoolKey(const Url& url) const;
};

// One request in flight, shared by the main thread (handlers, cancellation, the deadline) and
// the worker thread that talks to the server. Whoever finishes it first decides the outcome.
class PendingRequest {
public:
    PendingRequest(HttpRequest request, Url url, ExchangeSettings settings, std::shared_ptr<HttpLog> log);

    const HttpRequest& request() const { return request_; }
    const Url& url() const { return url_; }
    const ExchangeSettings& settings() const { return settings_; }
    HttpLog& log() { return *log_; }
    SteadyClock::time_point started() const { return started_; }
    SteadyClock::time_point deadline() const { return deadline_; }
    bool streams() const { return static_cast<bool>(request_.fragmentHandler()); }

    // Worker side. Fragments wait while too many bytes are queued; false once aborted.
    bool PushFragment(const char* data, size_t length);
    bool Aborted() const { return aborted_; }
    // The connection a worker is using, so an abort can shut it.
    void Attach(httplib::ClientImpl* connection);
    void Detach();
    // Shuts the attached connection; may block while it connects, so never on the main thread.
    void StopConnection();
    // How an abort asks for StopConnection off the main thread.
    void SetStopRequest(std::function<void()> requestStop) { requestStop_ = std::move(requestStop); }

    // Either side; the first outcome stays.
    void Finish(HttpOutcome outcome);
    // Main side: ends the request with a failure and shuts its connection. An outcome that came
    // first stays, unless `overrideOutcome` (the caller refused part of the answer).
    void Abort(HttpFailureKind kind, const std::string& message, bool overrideOutcome = false);

    // Main thread, once a frame: checks cancellation and the deadline, passes fragments and log
    // entries on, and runs the finish handler. True once the outcome can be taken.
    bool Pump(const CancellationToken& token);
    HttpOutcome TakeOutcome() { return std::move(*outcome_); }

private:
    static constexpr size_t kMaxQueuedBytes = 4u << 20;

    void DeliverFragments();
    void RunFinishHandler();

    HttpRequest request_;
    Url url_;
    ExchangeSettings settings_;
    std::shared_ptr<HttpLog> log_;
    SteadyClock::time_point started_;
    SteadyClock::time_point deadline_;

    std::mutex mutex_;
    std::condition_variable drained_;
    std::deque<std::string> fragments_;
    size_t queuedBytes_ = 0;
    std::optional<HttpOutcome> outcome_;
    std::mutex connectionMutex_;
    httplib::ClientImpl* connection_ = nullptr;
    std::function<void()> requestStop_;
    std::atomic<bool> aborted_ = false;
    bool finishHandled_ = false;
};

}  // namespace engine::http
