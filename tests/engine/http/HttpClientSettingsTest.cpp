/*
 * Checks each client setting by its effect on real requests to local servers, such as connection
 * counts, cache hits, headers, log entries, proxying and certificate trust. Most tests use the
 * shared fixture's routes, whose counters and echoed values show what reached the server. The
 * HTTPS tests have a fixture of their own with a generated certificate. Requests move forward only
 * as the app is stepped, so tests go through Run, RunToFailure or StepUntilDone before they read a
 * result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "engine/http/HttpClient.hpp"
#include "engine/http/LocalHttpServer.hpp"
#include "tests/engine/http/HttpClientFixture.hpp"

using engine::Json;
using engine::http::HttpClient;
using engine::http::HttpFailureKind;
using engine::http::HttpLogLevel;
using engine::http::HttpMethod;
using engine::http::HttpRequest;
using engine::http::HttpResponse;
using http_testing::HttpClientTest;

namespace {

std::vector<HttpResponse> RunAll(engine::App& app, HttpClient& client, const std::string& url, int count) {
    std::vector<engine::Task<HttpResponse>> tasks;
    // All requests are sent before any is waited for, so they compete for the allowed connections.
    for (int i = 0; i < count; ++i) tasks.push_back(client.Send(HttpRequest(HttpMethod::Get, url)));
    engine::Task<std::vector<HttpResponse>> all = engine::WhenAll(std::move(tasks));
    http_testing::StepUntilDone(app, all);
    return all.Result();
}

TEST_F(HttpClientTest, NoMoreConnectionsPerServerThanAllowed) {
    client().SetMaxConnectionsPerServer(2);
    RunAll(app(), client(), server_.Url("/busy"), 6);
    // Equality checks both sides: the limit is never passed, and both connections are really used
    // at once.
    EXPECT_EQ(peakBusy, 2);
}

TEST_F(HttpClientTest, ZeroConnectionsPerServerIsTakenAsOne) {
    // Set before the bad value, so that the warning about it is let through to the log.
    client().SetLogLevel(HttpLogLevel::Warning);
    client().SetMaxConnectionsPerServer(0);
    EXPECT_EQ(client().maxConnectionsPerServer(), 1);
    EXPECT_TRUE(log().Contains("using 1", engine::LogLevel::Warning));
    RunAll(app(), client(), server_.Url("/busy"), 3);
    EXPECT_EQ(peakBusy, 1);
}

// The /peer route answers the client's port, which stays the same for as long as one connection is
// reused. Three requests therefore show one port when kept alive and three when not.
struct KeepAliveCase {
    bool keepAlive;
    size_t expectedConnections;
};
// googletest finds this through the argument's type, so it has to stay in the namespace of the
// struct; otherwise failures print raw bytes.
void PrintTo(const KeepAliveCase& c, std::ostream* os) {
    *os << (c.keepAlive ? "keep-alive" : "close");
}

class KeepAliveTable : public HttpClientTest, public testing::WithParamInterface<KeepAliveCase> {};

TEST_P(KeepAliveTable, SequentialRequestsShareAConnectionOnlyWhenKeptAlive) {
    client().SetKeepAlive(GetParam().keepAlive);
    std::set<std::string> clientPorts;
    for (int i = 0; i < 3; ++i)
        clientPorts.insert(Run(client().Send(HttpRequest(HttpMethod::Get, server_.Url("/peer")))).text());
    EXPECT_EQ(clientPorts.size(), GetParam().expectedConnections);
}

INSTANTIATE_TEST_SUITE_P(Connections, KeepAliveTable,
                         testing::Values(KeepAliveCase{true, 1}, KeepAliveCase{false, 3}));

// expectedHits counts how many of two equal GETs reach the server: 1 if the second comes from the
// cache, otherwise 2.
struct CacheCase {
    const char* name;
    bool clientCache;
    bool requestDisablesCache;
    int expectedHits;
};
void PrintTo(const CacheCase& c, std::ostream* os) {
    *os << c.name;
}

class CacheTable : public HttpClientTest, public testing::WithParamInterface<CacheCase> {};

TEST_P(CacheTable, RepeatedGetReachesTheServerUnlessCached) {
    const CacheCase& c = GetParam();
    client().SetCacheEnabled(c.clientCache);
    std::vector<std::string> answers;
    for (int i = 0; i < 2; ++i) {
        HttpRequest request(HttpMethod::Get, server_.Url("/cached"));
        request.SetDisableCache(c.requestDisablesCache);
        answers.push_back(Run(client().Send(std::move(request))).text());
    }
    EXPECT_EQ(cachedHits, c.expectedHits);
    // The last body must agree with the counter: a cached second answer still reads "hit 1".
    EXPECT_EQ(answers.back(), "hit " + std::to_string(c.expectedHits));
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cache, CacheTable,
                         testing::Values(CacheCase{"ClientCacheOn", true, false, 1},
                                         CacheCase{"RequestSwitchesItOff", true, true, 2},
                                         CacheCase{"ClientCacheOff", false, false, 2}),
                         [](const testing::TestParamInfo<CacheCase>& info) { return info.param.name; });

TEST_F(HttpClientTest, UserAgentIsTheClientsUnlessTheRequestNamesOne) {
    client().SetUserAgent("Driftwood/1");
    EXPECT_EQ(
        Run(client().SendForJson<Json>(HttpRequest(HttpMethod::Get, server_.Url("/echo"))))["userAgent"],
        "Driftwood/1");
    HttpRequest own(HttpMethod::Get, server_.Url("/echo"));
    // The lower-case name must still replace the client's own value, as header names ignore case.
    own.SetHeader("user-agent", "Tool/2");
    EXPECT_EQ(Run(client().SendForJson<Json>(std::move(own)))["userAgent"], "Tool/2");
}

TEST_F(HttpClientTest, LogSinkGetsEntriesAtOrAboveItsLevelOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::pair<HttpLogLevel, std::string>> entries;
    bool offMainThread = false;
    // The sink refers to locals of this test, so each request is run to its end before the body
    // returns.
    client().SetLogSink([&](HttpLogLevel level, std::string_view entry) {
        // Keeps an earlier true, so one entry from a wrong thread is not hidden by later ones.
        offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
        entries.emplace_back(level, std::string(entry));
    });
    client().SetLogLevel(HttpLogLevel::All);
    // A 404 is an answer and not a failure, so Run returns here. At level All it leaves two
    // entries, one Information and one Warning.
    Run(client().Send(HttpRequest(HttpMethod::Get, server_.Url("/status/404?token=secret"))));
    client().SetLogLevel(HttpLogLevel::Error);
    // A successful request must add nothing at level Error.
    Run(client().Send(HttpRequest(HttpMethod::Get, server_.Url("/echo"))));
    // Nothing listens on that port, so the request fails and adds the third entry.
    RunToFailure(client().Send(HttpRequest(
        HttpMethod::Get, "http://127.0.0.1:" + std::to_string(http_testing::ClosedPort()) + "/")));

    EXPECT_FALSE(offMainThread);
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].first, HttpLogLevel::Information);
    EXPECT_EQ(entries[1].first, HttpLogLevel::Warning);
    EXPECT_THAT(entries[1].second, testing::HasSubstr("404 Not Found"));
    EXPECT_EQ(entries[2].first, HttpLogLevel::Error);
    // The query of the first address carries this word, and no entry may repeat it.
    for (const auto& [level, entry] : entries) EXPECT_THAT(entry, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(HttpClientTest, NonPositiveTimeOutsFallBackToTheDefaults) {
    client().SetLogLevel(HttpLogLevel::Warning);
    client().SetConnectTimeout(0);
    client().SetRequestTimeout(-1);
    EXPECT_EQ(client().connectTimeout(), HttpClient::kDefaultConnectTimeout);
    EXPECT_EQ(client().requestTimeout(), HttpClient::kDefaultRequestTimeout);
    EXPECT_TRUE(log().Contains("would fail every request", engine::LogLevel::Warning));
    HttpRequest request(HttpMethod::Get, server_.Url("/echo"));
    request.SetTimeout(0);
    // The request has a timeout of 0 of its own; taken literally, it would leave no time for an
    // answer.
    EXPECT_EQ(Run(client().Send(std::move(request))).status(), 200);
}

TEST_F(HttpClientTest, DebugProxyIsSentTheAbsoluteAddress) {
    engine::http::LocalHttpServer proxy;
    std::string seenTarget;
    proxy.server().Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        seenTarget = request.target;
        response.set_content("via proxy", "text/plain");
    });
    ASSERT_TRUE(proxy.Start());
    ASSERT_TRUE(client().SetProxy(proxy.Url("")));

    const HttpResponse response = Run(client().Send(HttpRequest(HttpMethod::Get, server_.Url("/echo?x=1"))));

    EXPECT_EQ(response.text(), "via proxy");
    // A server asked directly would see only "/echo?x=1".
    EXPECT_EQ(seenTarget, server_.Url("/echo?x=1"));
    // A refused proxy address leaves the earlier setting in place.
    EXPECT_FALSE(client().SetProxy("https://127.0.0.1:1"));
    EXPECT_TRUE(client().proxy().has_value());
    // An empty value removes the proxy, and the next request reaches the echo route directly.
    ASSERT_TRUE(client().SetProxy(std::nullopt));
    EXPECT_EQ(Run(client().SendForJson<Json>(HttpRequest(HttpMethod::Get, server_.Url("/echo"))))["method"],
              "GET");
    // A kept-alive connection to the proxy would hold the proxy's end back for seconds.
    client_.reset();
}

// A server with a certificate made for the test, and a client that does not trust it until a test
// names the certificate file.
class HttpsTest : public testing_support::AppTest {
protected:
    HttpsTest() {
        secure_.server().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("secure hello", "text/plain");
        });
        secure_.server().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Peer-Port", std::to_string(request.remote_port));
            response.set_content(request.body, "application/octet-stream");
        });
        EXPECT_TRUE(secure_.Start());
    }
    void TearDown() override {
        AppTest::TearDown();
        // The client goes before the server it may still hold a connection to.
        client_.reset();
    }

    // Members are built in this order and depend on it: the folder receives the certificate files,
    // and the server is given their paths.
    testing_support::TempFolder folder_;
    http_testing::TestCertificate certificate_ = http_testing::MakeTestCertificate(folder_.path());
    engine::http::LocalHttpServer secure_{certificate_.certificateFile.string(),
                                          certificate_.privateKeyFile.string()};
    std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>();
};

TEST_F(HttpsTest, TrustedCertificateAnswers) {
    // The generated certificate is named as its own authority, which is what lets the check
    // succeed.
    client_->SetCaCertificateFile(certificate_.certificateFile.string());
    engine::Task<HttpResponse> task = client_->Send(HttpRequest(HttpMethod::Get, secure_.Url("/hello")));
    ASSERT_TRUE(http_testing::StepUntilDone(app(), task));
    EXPECT_EQ(task.Result().text(), "secure hello");
}

TEST_F(HttpsTest, LargeBodiesTravelWholeBothWaysOverOneConnection) {
    client_->SetCaCertificateFile(certificate_.certificateFile.string());
    std::string payload(3 << 20, '\0');
    // The pattern repeats every 251 bytes, which does not line up with power-of-two buffers, so a
    // lost or swapped block shows. For example, index 36 gives 252 % 251 = 1.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 7 % 251);
    std::vector<std::string> peerPorts;
    for (int round = 0; round < 2; ++round) {
        HttpRequest request(HttpMethod::Post, secure_.Url("/echo"));
        request.SetBody(payload, "application/octet-stream");
        engine::Task<HttpResponse> task = client_->Send(std::move(request));
        ASSERT_TRUE(http_testing::StepUntilDone(app(), task));
        // EXPECT_EQ would print both 3 MiB bodies on a mismatch.
        EXPECT_TRUE(task.Result().text() == payload) << "round " << round;
        peerPorts.push_back(task.Result().headers().Get("X-Peer-Port"));
    }
    // Equal ports mean that the second round reused the connection after a large body had passed
    // both ways.
    EXPECT_EQ(peerPorts[0], peerPorts[1]);
}

TEST_F(HttpsTest, UntrustedCertificateIsRefused) {
    // No certificate file is set here, unlike in the tests above.
    engine::Task<HttpResponse> task = client_->Send(HttpRequest(HttpMethod::Get, secure_.Url("/hello")));
    ASSERT_TRUE(http_testing::StepUntilDone(app(), task));
    try {
        // Result rethrows the task's failure, so reaching the next line means that the request
        // succeeded.
        task.Result();
        ADD_FAILURE() << "an unknown certificate was trusted";
    } catch (const engine::http::HttpRequestError& error) {
        // The connection is refused before any HTTP answer exists, so the failure counts as one of
        // transport.
        EXPECT_EQ(error.kind(), HttpFailureKind::Transport);
    }
}

}  // namespace
