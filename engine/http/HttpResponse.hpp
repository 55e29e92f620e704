#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/http/HttpTypes.hpp"
#include "engine/serial/Record.hpp"

namespace engine::http {

// An answer of the server, whatever its status.
class HttpResponse {
public:
    HttpResponse() = default;
    HttpResponse(int status, std::string reasonPhrase, HttpHeaders headers, std::string body)
        : status_(status),
          reasonPhrase_(std::move(reasonPhrase)),
          headers_(std::move(headers)),
          body_(std::move(body)) {}

    int status() const { return status_; }
    const std::string& reasonPhrase() const { return reasonPhrase_; }
    const HttpHeaders& headers() const { return headers_; }
    // 2xx.
    bool IsSuccess() const { return status_ >= 200 && status_ < 300; }

    // The body as received; empty when it was streamed to a fragment handler.
    const std::string& text() const { return body_; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(body_.data()), body_.size()};
    }
    std::vector<uint8_t> CopyBytes() const { return {bytes().begin(), bytes().end()}; }

    // Throws an HTTP error carrying the status and the body unless the status is a success.
    const HttpResponse& EnsureSuccess() const;

    // The body read as T, members matched by name (missing ones keep their defaults); a body
    // that is not JSON of T's kind throws an invalid-answer error. T = Json gives the document.
    template <class T>
    T ReadJson() const {
        std::string error;
        if constexpr (std::is_same_v<T, Json>) {
            std::optional<Json> document = ParseJson(body_, &error);
            if (!document) ThrowInvalidAnswer(error);
            return std::move(*document);
        } else {
            T value{};
            if (!DeserializeRecord(body_, value, &error)) ThrowInvalidAnswer(error);
            return value;
        }
    }

private:
    [[noreturn]] void ThrowInvalidAnswer(const std::string& problem) const;

    int status_ = 0;
    std::string reasonPhrase_;
    HttpHeaders headers_;
    std::string body_;
};

}  // namespace engine::http
