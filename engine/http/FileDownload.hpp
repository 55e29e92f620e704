#pragma once

#include <filesystem>

#include "engine/http/HttpRequest.hpp"

namespace engine::http {

// Streams the body of a successful answer into the file at `path`, created (or replaced) with
// the first fragment. An answer that is not a success, a failed or aborted request, or a write
// that fails (which aborts the request) leaves no file there. The request's own fragment and
// finish handlers are replaced.
void StreamAnswerToFile(HttpRequest& request, std::filesystem::path path);

}  // namespace engine::http
