#pragma once

#include <optional>
#include <string>

#include "engine/tasks/Cancellation.hpp"
#include "engine/tasks/Task.hpp"

namespace Pelorin {

// Streams one large file to disk at a time. A download that fails or is answered with an error
// status leaves no file at its path.
class z_FileStreamingDownloadRequest {
public:
    std::string filepath;
    bool downloadCompleted = false;
    // The running download's source; empty between downloads.
    std::optional<engine::CancellationTokenSource> cancellationTokenSource;

    // Whether the whole answer of a success status reached `filepath`.
    engine::Task<bool> Download(std::string url, std::string filepath);
};

}  // namespace Pelorin
