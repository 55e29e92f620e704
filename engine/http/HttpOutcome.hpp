#pragma once

#include <optional>

#include "engine/http/HttpRequestError.hpp"
#include "engine/http/HttpResponse.hpp"

namespace engine::http {

// How a request ended: an answer (of any status), or the failure that left it without one.
struct HttpOutcome {
    std::optional<HttpResponse> response;
    std::optional<HttpRequestError> failure;

    // An answer with a success status arrived.
    bool Succeeded() const { return !failure && response && response->IsSuccess(); }
};

}  // namespace engine::http
