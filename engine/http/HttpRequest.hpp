#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/http/HttpTypes.hpp"
#include "engine/http/MultipartForm.hpp"
#include "engine/serial/Json.hpp"

namespace engine::http {

class HttpResponse;
struct HttpOutcome;

// Takes each fragment of a successful answer's body as it arrives, on the main thread; false
// aborts the request.
using FragmentHandler = std::function<bool(std::span<const uint8_t> fragment)>;
// Told how the request ended, on the main thread, before the awaiting task resumes.
using FinishHandler = std::function<void(const HttpOutcome& outcome)>;

// One request, not yet sent: method, address (sent exactly as given), headers, body, its own
// time-outs and cache switch, and optional streaming handlers.
class HttpRequest {
public:
    HttpRequest(HttpMethod method, std::string url) : method_(method), url_(std::move(url)) {}

    HttpMethod method() const { return method_; }
    const std::string& url() const { return url_; }

    HttpHeaders& headers() { return headers_; }
    const HttpHeaders& headers() const { return headers_; }
    void SetHeader(std::string name, std::string value) { headers_.Set(std::move(name), std::move(value)); }

    // Raw bytes with their content type.
    void SetBody(std::string body, std::string contentType);
    void SetBody(std::span<const uint8_t> body, std::string contentType);
    // UTF-8 JSON with "Content-Type: application/json; charset=UTF-8".
    void SetJsonBody(const Json& body, const JsonWriteOptions& options = {});
    void SetForm(const MultipartForm& form);
    const std::string& body() const { return body_; }

    // Seconds; unset: the client's.
    void SetTimeout(double seconds) { timeout_ = seconds; }
    void SetConnectTimeout(double seconds) { connectTimeout_ = seconds; }
    std::optional<double> timeout() const { return timeout_; }
    std::optional<double> connectTimeout() const { return connectTimeout_; }

    // Keeps this request away from the client's answer cache.
    void SetDisableCache(bool disable) { disableCache_ = disable; }
    bool disableCache() const { return disableCache_; }

    // With a fragment handler a successful answer's body goes to it instead of the response;
    // the body of an answer with any other status is kept in the response as usual.
    void SetFragmentHandler(FragmentHandler handler) { onFragment_ = std::move(handler); }
    void SetFinishHandler(FinishHandler handler) { onFinish_ = std::move(handler); }
    const FragmentHandler& fragmentHandler() const { return onFragment_; }
    const FinishHandler& finishHandler() const { return onFinish_; }

private:
    HttpMethod method_;
    std::string url_;
    HttpHeaders headers_;
    std::string body_;
    std::optional<double> timeout_;
    std::optional<double> connectTimeout_;
    bool disableCache_ = false;
    FragmentHandler onFragment_;
    FinishHandler onFinish_;
};

}  // namespace engine::http
