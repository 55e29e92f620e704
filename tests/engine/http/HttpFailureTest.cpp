#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/http/HttpClient.hpp"
#include "tests/engine/http/HttpClientFixture.hpp"

using engine::http::HttpClient;
using engine::http::HttpFailureKind;
using engine::http::HttpMethod;
using engine::http::HttpRequest;
using engine::http::HttpResponse;
using http_testing::HttpClientTest;

namespace {

// Each case sends one request that must fail in its own way.
struct FailureCase {
    const char* name;
    std::function<engine::Task<HttpResponse>(HttpClientTest& test, HttpClient& client)> send;
    HttpFailureKind expected;
    int expectedStatus = 0;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpFailureTable : public HttpClientTest, public testing::WithParamInterface<FailureCase> {
public:
    std::string Url(const std::string& target) const { return server_.Url(target); }
};

engine::Task<HttpResponse> SendExpectingSuccess(HttpClient& client, HttpRequest request) {
    HttpResponse response = co_await client.Send(std::move(request));
    response.EnsureSuccess();
    co_return response;
}

// A server whose connections never complete, for as long as the request runs.
engine::Task<HttpResponse> SendToStalledServer(HttpClient& client) {
    http_testing::StalledListener stalled;
    HttpRequest request(HttpMethod::Get, "http://127.0.0.1:" + std::to_string(stalled.port()) + "/");
    request.SetConnectTimeout(0.2);
    co_return co_await client.Send(std::move(request));
}

engine::Task<HttpResponse> SendReadingJson(HttpClient& client, std::string url) {
    co_await client.SendForJson<engine::Json>(HttpRequest(HttpMethod::Get, std::move(url)));
    co_return HttpResponse();
}

TEST_P(HttpFailureTable, FailsWithItsKind) {
    const FailureCase& c = GetParam();
    const auto failure = RunToFailure(c.send(*this, client()));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind(), c.expected) << failure->what();
    EXPECT_EQ(failure->status(), c.expectedStatus);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, HttpFailureTable,
    testing::Values(
        FailureCase{"HttpError",
                    [](HttpClientTest& t, HttpClient& client) {
                        return SendExpectingSuccess(
                            client, HttpRequest(HttpMethod::Get,
                                                static_cast<HttpFailureTable&>(t).Url("/status/404")));
                    },
                    HttpFailureKind::HttpStatus, 404},
        FailureCase{"ConnectionRefused",
                    [](HttpClientTest&, HttpClient& client) {
                        return client.Send(HttpRequest(
                            HttpMethod::Get,
                            "http://127.0.0.1:" + std::to_string(http_testing::ClosedPort()) + "/"));
                    },
                    HttpFailureKind::Transport},
        FailureCase{"ConnectTimeout",
                    [](HttpClientTest&, HttpClient& client) { return SendToStalledServer(client); },
                    HttpFailureKind::ConnectTimeout},
        FailureCase{"ProcessingTimeout",
                    [](HttpClientTest& t, HttpClient& client) {
                        HttpRequest request(HttpMethod::Get, static_cast<HttpFailureTable&>(t).Url("/slow"));
                        request.SetTimeout(0.2);
                        return client.Send(std::move(request));
                    },
                    HttpFailureKind::ProcessingTimeout},
        FailureCase{"InvalidJsonAnswer",
                    [](HttpClientTest& t, HttpClient& client) {
                        return SendReadingJson(client, static_cast<HttpFailureTable&>(t).Url("/status/200"));
                    },
                    HttpFailureKind::InvalidAnswer, 200},
        FailureCase{"UnusableAddress",
                    [](HttpClientTest&, HttpClient& client) {
                        return client.Send(HttpRequest(HttpMethod::Get, "ftp://127.0.0.1/file"));
                    },
                    HttpFailureKind::Transport},
        FailureCase{"HeaderWithLineBreak",
                    [](HttpClientTest& t, HttpClient& client) {
                        HttpRequest request(HttpMethod::Get, static_cast<HttpFailureTable&>(t).Url("/echo"));
                        request.SetHeader("X-Name", "a\r\nX-Injected: 1");
                        return client.Send(std::move(request));
                    },
                    HttpFailureKind::Transport}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(HttpClientTest, CancellingAbortsAWaitingRequestAtOnce) {
    engine::CancellationTokenSource cancel;
    bool finishSawAbort = false;
    HttpRequest request(HttpMethod::Get, server_.Url("/slow"));
    request.SetFinishHandler([&](const engine::http::HttpOutcome& outcome) {
        finishSawAbort = outcome.failure && outcome.failure->kind() == HttpFailureKind::Aborted;
    });
    engine::Task<HttpResponse> task = client().Send(std::move(request), cancel.Token());
    app().Step(3);
    EXPECT_FALSE(task.IsCompleted());

    cancel.Cancel();
    app().Step();

    ASSERT_TRUE(task.IsCompleted());
    const auto failure = RunToFailure(std::move(task));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind(), HttpFailureKind::Aborted);
    EXPECT_TRUE(finishSawAbort);
}

TEST_F(HttpClientTest, EndingTheClientAbortsWhatStillRuns) {
    engine::Task<HttpResponse> task = client().Send(HttpRequest(HttpMethod::Get, server_.Url("/slow")));
    app().Step();
    gate_.Open();
    client_.reset();

    const auto failure = RunToFailure(std::move(task));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind(), HttpFailureKind::Aborted);
}

TEST_F(HttpClientTest, HttpErrorCarriesStatusReasonAndBody) {
    const auto failure = RunToFailure(
        SendExpectingSuccess(client(), HttpRequest(HttpMethod::Get, server_.Url("/status/403"))));
    ASSERT_TRUE(failure.has_value());
    EXPECT_STREQ(failure->what(),
                 "Request finished Successfully, but the server sent an error. Status Code: 403-Forbidden "
                 "Message: failure body");
    ASSERT_TRUE(failure->response().has_value());
    EXPECT_EQ(failure->response()->text(), "failure body");
}

}  // namespace
