#include "engine/http/HttpRequest.hpp"

namespace engine::http {

void HttpRequest::SetBody(std::string body, std::string contentType) {
    body_ = std::move(body);
    headers_.Set("Content-Type", std::move(contentType));
}

void HttpRequest::SetBody(std::span<const uint8_t> body, std::string contentType) {
    SetBody(std::string(body.begin(), body.end()), std::move(contentType));
}

void HttpRequest::SetJsonBody(const Json& body, const JsonWriteOptions& options) {
    SetBody(WriteJson(body, options), "application/json; charset=UTF-8");
}

void HttpRequest::SetForm(const MultipartForm& form) {
    MultipartForm::Encoded encoded = form.Encode();
    SetBody(std::move(encoded.body), std::move(encoded.contentType));
}

}  // namespace engine::http
