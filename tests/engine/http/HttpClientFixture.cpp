/*
 * Sets up the routes that the client tests talk to and ends each test in an order that leaves no
 * handler waiting. Handlers run on the server's threads while the test steps its app, so what they
 * share with the test is atomic or guarded by the gate. Routes are registered before the server
 * starts.
 */
#include "tests/engine/http/HttpClientFixture.hpp"

#include "engine/serial/Json.hpp"

namespace http_testing {

using engine::Json;

namespace {

// Two digits a byte, high half first: 0xAB gives 10 and 11, so "ab". The unsigned loop variable
// keeps bytes above 127 from becoming negative indexes.
std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

}  // namespace

HttpClientTest::HttpClientTest() {
    httplib::Server& routes = server_.server();
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
        Json answer = {{"method", request.method},
                       {"target", request.target},
                       {"body", request.body},
                       {"contentType", request.get_header_value("Content-Type")},
                       {"userAgent", request.get_header_value("User-Agent")}};
        response.set_content(engine::WriteJson(answer), "application/json");
    };
    routes.Get("/echo", echo);
    routes.Post("/echo", echo);
    routes.Put("/echo", echo);
    routes.Delete("/echo", echo);
    routes.Patch("/echo", echo);
    routes.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        // matches[1] is the number captured from the path; matches[0] would be the whole path.
        response.status = std::stoi(request.matches[1]);
        response.set_content("failure body", "text/plain");
    });
    const auto form = [](const httplib::Request& request, httplib::Response& response) {
        Json parts = Json::array();
        // The parts sit in a map keyed by name, so they are listed by name and not in the order
        // sent. Their content goes out as hex because a JSON string cannot carry arbitrary bytes.
        for (const auto& [name, part] : request.files)
            parts.push_back({{"name", part.name},
                             {"fileName", part.filename},
                             {"contentType", part.content_type},
                             {"contentHex", Hex(part.content)}});
        response.set_content(engine::WriteJson(parts), "application/json");
    };
    routes.Post("/form", form);
    routes.Put("/form", form);
    routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
        gate_.WaitOpen();
        response.set_content("late", "text/plain");
    });
    routes.Get("/stream", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider(
            "application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                // The offset counts the bytes already sent, five to a chunk: 0 gives "part0", 5
                // gives "part1", and 20 gives "part4", after which the stream is done.
                const std::string chunk = "part" + std::to_string(offset / 5);
                sink.write(chunk.data(), chunk.size());
                if (offset / 5 == 4) sink.done();
                return true;
            });
    });
    routes.Get("/cached", [this](const httplib::Request&, httplib::Response& response) {
        response.set_header("Cache-Control", "max-age=60");
        // The number in the body tells a repeated cached answer from a new hit.
        response.set_content("hit " + std::to_string(++cachedHits), "text/plain");
    });
    routes.Get("/busy", [this](const httplib::Request&, httplib::Response& response) {
        const int now = ++busy;
        int peak = peakBusy;
        // A failed exchange reloads `peak`. With now at 3 and peak read as 1, another thread
        // storing 2 causes a retry, while one storing 4 ends the loop.
        while (now > peak && !peakBusy.compare_exchange_weak(peak, now)) {
        }
        // Holds the request long enough for others to overlap with it, or the peak would say
        // little.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        --busy;
        response.set_content("done", "text/plain");
    });
    routes.Get("/peer", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(std::to_string(request.remote_port), "text/plain");
    });
    // EXPECT, because ASSERT returns from the function and cannot be used in a constructor.
    EXPECT_TRUE(server_.Start());
}

void HttpClientTest::TearDown() {
    // Opened first, so that a /slow handler still waiting can finish.
    gate_.Open();
    AppTest::TearDown();
    client_.reset();
}

// Empty if the task never finished or did not fail; the second case also marks the test as failed.
// Exceptions of other types pass through to the test.
std::optional<engine::http::HttpRequestError> HttpClientTest::RunToFailure(
    engine::Task<engine::http::HttpResponse> task) {
    if (!StepUntilDone(app(), task)) return std::nullopt;
    try {
        task.Result();
    } catch (const engine::http::HttpRequestError& error) {
        return error;
    }
    ADD_FAILURE() << "the request did not fail";
    return std::nullopt;
}

}  // namespace http_testing
