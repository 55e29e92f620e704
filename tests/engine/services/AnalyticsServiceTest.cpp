/*
 * Follows analytics reports from the call to the file and to the backend. AnalyticsService writes
 * each report as one JSON line and, when it has a backend, AnalyticsUploader posts the unsent
 * lines together as an array. The tests read the file back or run EventsBackend, a real HTTP
 * server on the loopback address that works on its own threads. The uploader is also driven alone,
 * to check failed posts and the limit on waiting lines.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/serial/Json.hpp"
#include "engine/services/analytics/AnalyticsService.hpp"
#include "engine/services/analytics/AnalyticsUploader.hpp"
#include "tests/support/FreePort.hpp"
#include "tests/support/TestApp.hpp"

namespace services_test {
namespace {

using engine::Json;
using engine::services::AnalyticsService;
using engine::services::AnalyticsUploader;
using engine::services::UserProfile;

// A loopback backend that records the bodies of "POST /analytics/events" and answers `status`.
class EventsBackend {
public:
    explicit EventsBackend(int status = 200) : status_(status) {
        server_.Post("/analytics/events",
                     [this](const httplib::Request& request, httplib::Response& response) {
                         // Requests are handled on the server's threads while the test reads the
                         // results, so both vectors are touched only under this mutex. The body is
                         // recorded whatever status is answered.
                         const std::lock_guard lock(mutex_);
                         bodies_.push_back(Json::parse(request.body));
                         appKeys_.push_back(request.get_header_value("X-App-Key"));
                         response.status = status_;
                     });
        // Binding happens here, before the thread starts, so the port is known by the time url()
        // can be called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The wait that follows keeps the constructor from returning before the server runs, so
        // that neither a post nor stop() comes too early.
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~EventsBackend() {
        // stop() makes the listening call return, which lets join() finish. The thread must be
        // joined, as destroying a joinable std::thread ends the program.
        server_.stop();
        serving_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Returns a copy, so the caller can look through it without the lock while further posts
    // arrive.
    std::vector<Json> bodies() {
        const std::lock_guard lock(mutex_);
        return bodies_;
    }
    std::vector<std::string> appKeys() {
        const std::lock_guard lock(mutex_);
        return appKeys_;
    }

private:
    int status_;
    httplib::Server server_;
    std::thread serving_;
    std::mutex mutex_;
    std::vector<Json> bodies_;
    std::vector<std::string> appKeys_;
    int port_ = 0;
};

using testing_support::UnusedLoopbackAddress;

class AnalyticsServiceTest : public testing_support::AppTest {
protected:
    // Parses each line on its own, so a report spread over two lines would fail here. If the file
    // does not exist, the result is empty.
    std::vector<Json> FileLines() const {
        std::vector<Json> lines;
        std::ifstream file(data_.path() / "Logs" / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) lines.push_back(Json::parse(line));
        return lines;
    }
    void Start(std::string backendUrl = {}) {
        AnalyticsService::Get().Start({"com.example.key", data_.path(), std::move(backendUrl)});
    }
};

TEST_F(AnalyticsServiceTest, EachEventAndProfileChangeIsOneLineOfTheFile) {
    Start();
    AnalyticsService::Get().ReportEvent("StartNewGame", Json{{"FirstStartNewGame", ""}});
    AnalyticsService::Get().ReportProfile(
        UserProfile().AddToCounter("pearl_for_ad", 5).SetNumber("pearl", 20));

    const std::vector<Json> lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "StartNewGame");
    EXPECT_EQ(lines[0]["params"], (Json{{"FirstStartNewGame", ""}}));
    EXPECT_TRUE(lines[0]["t"].get<std::string>().ends_with("Z")) << "UTC time";
    // A profile change names the operation for each key: "add" for a counter and "set" for a
    // number. One report with two changes is still one line.
    EXPECT_EQ(lines[1]["profile"], (Json{{"pearl_for_ad", {{"add", 5.0}}}, {"pearl", {{"set", 20.0}}}}));
    EXPECT_FALSE(lines[1].contains("event"));
}

TEST_F(AnalyticsServiceTest, BeforeTheStartAnEventIsDroppedAndTheFileOfTheLastRunIsKept) {
    AnalyticsService::Get().ReportEvent("Early", Json::object());
    EXPECT_TRUE(log().Contains("Analytics: not started, Early is dropped"));
    // An output stream creates a file but not its directory, so this must come before the next
    // line, which plays the part of an earlier run.
    std::filesystem::create_directories(data_.path() / "Logs");
    std::ofstream(data_.path() / "Logs" / "analytics.jsonl") << "{\"event\":\"last run\"}\n";

    Start();
    EXPECT_TRUE(FileLines().empty());
    EXPECT_TRUE(std::filesystem::exists(data_.path() / "Logs" / "analytics.1.jsonl"));
}

TEST_F(AnalyticsServiceTest, TheUnsentLinesArePostedAsOneArrayOnTheScheduleAndAtTheFlush) {
    EventsBackend backend;
    Start(backend.url());
    AnalyticsService& service = AnalyticsService::Get();
    service.ReportEvent("A", Json{{"x", "1"}});
    service.ReportEvent("B", Json{{"y", "2"}});
    // Ticks add up: this one stops a second short of the interval, and the next one completes it.
    service.Tick(AnalyticsService::kPostInterval - 1.0f);
    EXPECT_TRUE(backend.bodies().empty()) << "not before the interval";

    service.Tick(1.0f);
    // The bodies are read straight after this call, so the post started by the tick must be
    // finished when Flush returns. Exactly one body is expected, so the flush must not send the
    // same two lines again.
    service.Flush();
    std::vector<Json> bodies = backend.bodies();
    ASSERT_EQ(bodies.size(), 1u);
    ASSERT_TRUE(bodies[0].is_array());
    ASSERT_EQ(bodies[0].size(), 2u);
    EXPECT_EQ(bodies[0][0]["event"], "A");
    EXPECT_EQ(bodies[0][1]["params"], (Json{{"y", "2"}}));
    EXPECT_EQ(backend.appKeys()[0], "com.example.key");

    service.ReportEvent("C", Json::object());
    service.Flush();
    bodies = backend.bodies();
    ASSERT_EQ(bodies.size(), 2u) << "the flush at quit posts what is left";
    EXPECT_EQ(bodies[1].size(), 1u);
    EXPECT_EQ(service.uploader()->unsent(), 0u);
}

TEST_F(AnalyticsServiceTest, AFailedPostKeepsItsLinesForTheNextOne) {
    // 500 is a backend that answers with an error; 0 stands for no backend at all, with an address
    // on which nothing listens.
    for (const int status : {500, 0}) {
        SCOPED_TRACE(status);
        // Declared outside the branch so that the server lives until the uploader is done with it.
        // It is built in place by emplace, since its mutex cannot be copied or moved.
        std::optional<EventsBackend> refusing;
        std::string url = UnusedLoopbackAddress();
        if (status != 0) {
            refusing.emplace(status);
            url = refusing->url();
        }
        AnalyticsUploader uploader(url, "key");
        uploader.Add(Json{{"event", "A"}});
        uploader.Flush();
        EXPECT_EQ(uploader.unsent(), 1u);
        uploader.Add(Json{{"event", "B"}});
        // The second line joins the one that failed, so a retry would carry both.
        EXPECT_EQ(uploader.unsent(), 2u);
    }
}

TEST_F(AnalyticsServiceTest, AtMostTheLimitOfLinesWaitTheOldestDroppedWithOneWarning) {
    AnalyticsUploader uploader(UnusedLoopbackAddress(), "key");
    // Three lines over the limit mean three drops, yet only one warning is expected below.
    for (size_t i = 0; i < AnalyticsUploader::kMaxUnsent + 3; ++i) uploader.Add(Json{{"n", i}});
    EXPECT_EQ(uploader.unsent(), AnalyticsUploader::kMaxUnsent);
    size_t warnings = 0;
    for (const engine::LogEntry& entry : log().captured())
        if (entry.level == engine::LogLevel::Warning &&
            entry.message.find("oldest are dropped") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1u);

    EventsBackend backend;
    AnalyticsUploader counting(backend.url(), "key");
    // One line over the limit drops the line with n = 0, so the posted array starts at n = 1.
    for (size_t i = 0; i < AnalyticsUploader::kMaxUnsent + 1; ++i) counting.Add(Json{{"n", i}});
    counting.Flush();
    ASSERT_EQ(backend.bodies().size(), 1u);
    EXPECT_EQ(backend.bodies()[0].front()["n"], 1) << "the oldest line went";
}

}  // namespace
}  // namespace services_test
