#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/http/HttpLog.hpp"
#include "engine/http/HttpOutcome.hpp"
#include "engine/http/HttpRequest.hpp"
#include "engine/http/HttpResponse.hpp"
#include "engine/http/Url.hpp"
#include "engine/tasks/Cancellation.hpp"
#include "engine/tasks/Task.hpp"

namespace engine::http {

class PendingRequest;
class RequestDispatcher;
class ResponseCache;
struct ExchangeSettings;

// Sends requests on worker threads and resumes their tasks on the main thread, at the earliest
// in the next frame. Settings apply to requests sent after they change. Main thread only.
class HttpClient {
public:
    static constexpr double kDefaultConnectTimeout = 20.0;
    static constexpr double kDefaultRequestTimeout = 60.0;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The current app's client.
    static HttpClient& Shared();

    // The answer whatever its status. Fails with HttpRequestError when no answer arrives: a
    // transport failure, an abort (the token, a handler, the client's end), or a time-out.
    Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});
    // The body of a successful answer read as T (see HttpResponse::ReadJson); any other status
    // fails with an HTTP error carrying the status and the body.
    template <class T>
    Task<T> SendForJson(HttpRequest request, CancellationToken token = {}) {
        HttpResponse response = co_await Send(std::move(request), token);
        response.EnsureSuccess();
        co_return response.template ReadJson<T>();
    }

    // Seconds; zero or less restores the default (logged as a warning).
    void SetConnectTimeout(double seconds);
    void SetRequestTimeout(double seconds);
    double connectTimeout() const { return connectTimeout_; }
    double requestTimeout() const { return requestTimeout_; }

    // Keeps successful GET answers that allow it (off by default).
    void SetCacheEnabled(bool enabled);
    bool cacheEnabled() const { return cacheEnabled_; }

    // At least one connection; 0 is taken as 1 (logged as a warning).
    void SetMaxConnectionsPerServer(uint8_t connections);
    uint8_t maxConnectionsPerServer() const { return maxConnectionsPerServer_; }

    void SetKeepAlive(bool keepAlive) { keepAlive_ = keepAlive; }
    bool keepAlive() const { return keepAlive_; }

    // Sent as "User-Agent" unless a request names its own; empty by default.
    void SetUserAgent(std::string userAgent) { userAgent_ = std::move(userAgent); }
    const std::string& userAgent() const { return userAgent_; }

    void SetLogLevel(HttpLogLevel level) { log_->SetLevel(level); }
    HttpLogLevel logLevel() const { return log_->level(); }
    // One entry at a time on the main thread; null: the app's log.
    void SetLogSink(HttpLogSink sink) { log_->SetSink(std::move(sink)); }

    // Every request goes through the proxy at this http address; nothing: straight to servers.
    // False, changing nothing, for an address that cannot be used.
    bool SetProxy(const std::optional<std::string>& proxyUrl);
    const std::optional<Url>& proxy() const { return proxy_; }

    // PEM file of the authorities trusted for HTTPS; empty: the system's.
    void SetCaCertificateFile(std::string path) { caCertificateFile_ = std::move(path); }

private:
    std::shared_ptr<PendingRequest> Start(HttpRequest request);
    ExchangeSettings SettingsFor(const HttpRequest& request) const;
    double TimeoutOrDefault(double seconds, double fallback, const char* what) const;
    bool Cacheable(const HttpRequest& request) const;

    double connectTimeout_ = kDefaultConnectTimeout;
    double requestTimeout_ = kDefaultRequestTimeout;
    bool cacheEnabled_ = false;
    uint8_t maxConnectionsPerServer_ = 10;
    bool keepAlive_ = true;
    std::string userAgent_;
    std::optional<Url> proxy_;
    std::string caCertificateFile_;
    std::shared_ptr<HttpLog> log_;
    std::shared_ptr<ResponseCache> cache_;
    std::unique_ptr<RequestDispatcher> dispatcher_;
};

}  // namespace engine::http
