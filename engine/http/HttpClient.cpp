#include "engine/http/HttpClient.hpp"

#include "engine/core/App.hpp"
#include "engine/http/PendingRequest.hpp"
#include "engine/http/RequestDispatcher.hpp"
#include "engine/http/ResponseCache.hpp"
#include "engine/tasks/Waits.hpp"

namespace engine::http {
namespace {

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// A request that ends before it is sent.
std::shared_ptr<PendingRequest> Refused(HttpRequest request, ExchangeSettings settings,
                                        std::shared_ptr<HttpLog> log, const std::string& reason) {
    const std::string message = std::string(MethodName(request.method())) + " refused: " + reason;
    log->Write(HttpLogLevel::Error, message);
    auto job =
        std::make_shared<PendingRequest>(std::move(request), Url{}, std::move(settings), std::move(log));
    job->Finish(HttpOutcome{std::nullopt, HttpRequestError(HttpFailureKind::Transport, message)});
    return job;
}

}  // namespace

HttpClient::HttpClient()
    : log_(std::make_shared<HttpLog>()),
      cache_(std::make_shared<ResponseCache>()),
      dispatcher_(std::make_unique<RequestDispatcher>()) {}

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Shared() {
    return AppStatic<HttpClient>::Get();
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) {
    const bool cacheable = Cacheable(request);
    const std::string url = request.url();
    std::shared_ptr<PendingRequest> job = Start(std::move(request));
    std::weak_ptr<ResponseCache> cache = cache_;
    // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
    Wait pumped(
        WaitPhase::Update, [job, token] { return job->Pump(token); }, false);
    co_await pumped;
    HttpOutcome outcome = job->TakeOutcome();
    if (outcome.failure) throw std::move(*outcome.failure);
    if (auto alive = cache.lock(); alive && cacheable && !job->streams())
        alive->Store(url, *outcome.response);
    co_return std::move(*outcome.response);
}

std::shared_ptr<PendingRequest> HttpClient::Start(HttpRequest request) {
    ExchangeSettings settings = SettingsFor(request);
    std::string error;
    std::optional<Url> url = ParseUrl(request.url(), &error);
    if (!url)
        return Refused(std::move(request), std::move(settings), log_, "the address is unusable: " + error);
    for (const auto& [name, value] : request.headers().lines())
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value))
            return Refused(std::move(request), std::move(settings), log_,
                           "the header \"" + name + "\" is empty or holds a line break");

    std::optional<HttpResponse> cached = Cacheable(request) ? cache_->Find(request.url()) : std::nullopt;
    auto job =
        std::make_shared<PendingRequest>(std::move(request), std::move(*url), std::move(settings), log_);
    if (!cached) {
        dispatcher_->Enqueue(job);
        return job;
    }
    log_->Write(HttpLogLevel::Information, std::string("GET ") + job->url().ForLog() + ": from the cache");
    if (job->streams()) {
        job->PushFragment(cached->text().data(), cached->text().size());
        cached = HttpResponse(cached->status(), cached->reasonPhrase(), cached->headers(), {});
    }
    job->Finish(HttpOutcome{std::move(cached), std::nullopt});
    return job;
}

ExchangeSettings HttpClient::SettingsFor(const HttpRequest& request) const {
    ExchangeSettings settings;
    settings.connectTimeout = request.connectTimeout()
                                  ? TimeoutOrDefault(*request.connectTimeout(), connectTimeout_, "connect")
                                  : connectTimeout_;
    settings.requestTimeout = request.timeout()
                                  ? TimeoutOrDefault(*request.timeout(), requestTimeout_, "request")
                                  : requestTimeout_;
    settings.keepAlive = keepAlive_;
    settings.userAgent = userAgent_;
    settings.proxy = proxy_;
    settings.caCertificateFile = caCertificateFile_;
    settings.maxConnectionsPerServer = maxConnectionsPerServer_;
    return settings;
}

double HttpClient::TimeoutOrDefault(double seconds, double fallback, const char* what) const {
    if (seconds > 0) return seconds;
    log_->Write(HttpLogLevel::Warning, std::string("A ") + what + " time-out of " + std::to_string(seconds) +
                                           " s would fail every request; using " + std::to_string(fallback) +
                                           " s");
    return fallback;
}

bool HttpClient::Cacheable(const HttpRequest& request) const {
    return cacheEnabled_ && !request.disableCache() && request.method() == HttpMethod::Get;
}

void HttpClient::SetConnectTimeout(double seconds) {
    connectTimeout_ = TimeoutOrDefault(seconds, kDefaultConnectTimeout, "connect");
    log_->Deliver();
}

void HttpClient::SetRequestTimeout(double seconds) {
    requestTimeout_ = TimeoutOrDefault(seconds, kDefaultRequestTimeout, "request");
    log_->Deliver();
}

void HttpClient::SetCacheEnabled(bool enabled) {
    cacheEnabled_ = enabled;
    if (!enabled) cache_->Clear();
}

void HttpClient::SetMaxConnectionsPerServer(uint8_t connections) {
    if (connections == 0)
        log_->Write(HttpLogLevel::Warning,
                    "At most 0 connections per server would stall every request; using 1");
    maxConnectionsPerServer_ = connections == 0 ? 1 : connections;
    log_->Deliver();
}

bool HttpClient::SetProxy(const std::optional<std::string>& proxyUrl) {
    if (!proxyUrl) {
        proxy_.reset();
        return true;
    }
    std::string error;
    std::optional<Url> parsed = ParseUrl(*proxyUrl, &error);
    if (!parsed || parsed->secure) {
        log_->Write(HttpLogLevel::Error,
                    "The proxy address is unusable: " +
                        (parsed ? std::string("only http proxies are supported") : error));
        log_->Deliver();
        return false;
    }
    proxy_ = std::move(parsed);
    return true;
}

}  // namespace engine::http
