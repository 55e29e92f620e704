#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/http/HttpResponse.hpp"

namespace engine::http {

enum class HttpFailureKind {
    Transport,          // no answer: refused, reset, name or TLS failure, answer too large
    HttpStatus,         // an answer arrived with a status that is not a success
    Aborted,            // cancelled by the caller or by one of its handlers
    ConnectTimeout,     // no connection within the connect time-out
    ProcessingTimeout,  // the whole request took longer than its time-out
    InvalidAnswer,      // a success whose body is not what the caller asked to read
};

const char* FailureKindName(HttpFailureKind kind);

// How a request failed; for HttpStatus and InvalidAnswer the answer comes with it.
class HttpRequestError : public std::runtime_error {
public:
    HttpRequestError(HttpFailureKind kind, const std::string& message,
                     std::optional<HttpResponse> response = std::nullopt)
        : std::runtime_error(message), kind_(kind), response_(std::move(response)) {}

    // "Request finished Successfully, but the server sent an error. Status Code: 404-Not Found
    // Message: ..." with the answer's status, reason phrase and text.
    static HttpRequestError ForStatus(HttpResponse response);

    HttpFailureKind kind() const { return kind_; }
    const std::optional<HttpResponse>& response() const { return response_; }
    // The answer's status; 0 when no answer arrived.
    int status() const { return response_ ? response_->status() : 0; }

private:
    HttpFailureKind kind_;
    std::optional<HttpResponse> response_;
};

}  // namespace engine::http
