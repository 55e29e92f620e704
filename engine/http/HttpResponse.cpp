#include "engine/http/HttpResponse.hpp"

#include "engine/http/HttpRequestError.hpp"

namespace engine::http {

const HttpResponse& HttpResponse::EnsureSuccess() const {
    if (!IsSuccess()) throw HttpRequestError::ForStatus(*this);
    return *this;
}

void HttpResponse::ThrowInvalidAnswer(const std::string& problem) const {
    throw HttpRequestError(HttpFailureKind::InvalidAnswer, "The answer is not the expected JSON: " + problem,
                           *this);
}

}  // namespace engine::http
