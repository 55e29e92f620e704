#pragma once

#include <atomic>
#include <memory>
#include <set>
#include <string>

#include "engine/http/HttpClient.hpp"
#include "engine/http/LocalHttpServer.hpp"
#include "tests/engine/http/HttpTestSupport.hpp"
#include "tests/support/TestApp.hpp"

namespace http_testing {

// An app, a client and a local server with the routes the tests use:
//   /echo        every method; answers JSON {method, target, body, contentType, userAgent}
//   /status/N    answers status N with the text "failure body"
//   /form        answers JSON [{name, fileName, contentType, contentHex}] of the multipart parts
//   /slow        waits for the gate, then answers "late"
//   /stream      answers "part0".."part4" in chunks
//   /cached      counts its hits; allows caching for a minute
//   /busy        counts how many requests it serves at once, the peak in `peakBusy`
//   /peer        answers the client's port, so tests can tell connections apart
class HttpClientTest : public testing_support::AppTest {
protected:
    HttpClientTest();
    void TearDown() override;

    engine::http::HttpClient& client() { return *client_; }

    // Runs the task to its end; the result, or the failure rethrown.
    template <class T>
    T Run(engine::Task<T> task) {
        if (!StepUntilDone(app(), task)) throw std::runtime_error("the request did not finish");
        return task.Result();
    }
    // The failure of a task that must fail.
    std::optional<engine::http::HttpRequestError> RunToFailure(engine::Task<engine::http::HttpResponse> task);

    Gate gate_;
    std::atomic<int> cachedHits{0};
    std::atomic<int> busy{0};
    std::atomic<int> peakBusy{0};
    engine::http::LocalHttpServer server_;
    std::unique_ptr<engine::http::HttpClient> client_ = std::make_unique<engine::http::HttpClient>();
};

}  // namespace http_testing
