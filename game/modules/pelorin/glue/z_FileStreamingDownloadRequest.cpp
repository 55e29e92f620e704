/*
 * Sends one GET whose answer is streamed to a file and reduces the outcome to a bool. An error
 * status or an HttpRequestError is logged as a warning and gives false.
 */
#include "game/modules/pelorin/glue/z_FileStreamingDownloadRequest.hpp"

#include <filesystem>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/http/FileDownload.hpp"
#include "engine/http/HttpClient.hpp"
#include "engine/http/HttpRequest.hpp"
#include "engine/http/HttpRequestError.hpp"
#include "engine/http/HttpResponse.hpp"

namespace Pelorin {

engine::Task<bool> z_FileStreamingDownloadRequest::Download(std::string url, std::string path) {
    filepath = std::move(path);
    downloadCompleted = false;
    // A new source for each download. A second call during a running one would replace this source
    // and `filepath`, so one object serves one download at a time.
    cancellationTokenSource.emplace();
    engine::http::HttpRequest request(engine::http::HttpMethod::Get, std::move(url));
    // Must come before Send, which takes the request by move.
    engine::http::StreamAnswerToFile(request, filepath);
    bool success = false;
    try {
        const engine::http::HttpResponse answer = co_await engine::http::HttpClient::Shared().Send(
            std::move(request), cancellationTokenSource->Token());
        success = answer.IsSuccess();
        if (success) {
            engine::LogInfo("Done!");
            downloadCompleted = true;
        } else {
            engine::LogWarning(engine::http::HttpRequestError::ForStatus(answer).what());
        }
    } catch (const engine::http::HttpRequestError& failure) {
        // `success` is still false here, because the throw came before it was assigned.
        engine::LogWarning(failure.what());
    }
    cancellationTokenSource.reset();
    co_return success&& downloadCompleted;
}

}  // namespace Pelorin
