#include "engine/http/HttpRequestError.hpp"

namespace engine::http {

const char* FailureKindName(HttpFailureKind kind) {
    switch (kind) {
        case HttpFailureKind::Transport:
            return "transport failure";
        case HttpFailureKind::HttpStatus:
            return "HTTP error";
        case HttpFailureKind::Aborted:
            return "aborted";
        case HttpFailureKind::ConnectTimeout:
            return "connect time-out";
        case HttpFailureKind::ProcessingTimeout:
            return "processing time-out";
        case HttpFailureKind::InvalidAnswer:
            return "invalid answer";
    }
    return "failure";
}

HttpRequestError HttpRequestError::ForStatus(HttpResponse response) {
    std::string message = "Request finished Successfully, but the server sent an error. Status Code: " +
                          std::to_string(response.status()) + "-" + response.reasonPhrase() +
                          " Message: " + response.text();
    return HttpRequestError(HttpFailureKind::HttpStatus, message, std::move(response));
}

}  // namespace engine::http
