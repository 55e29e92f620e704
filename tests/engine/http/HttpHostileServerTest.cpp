#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/http/HttpClient.hpp"
#include "tests/engine/http/HostileServer.hpp"
#include "tests/engine/http/HttpTestSupport.hpp"
#include "tests/support/TestApp.hpp"

using engine::http::HttpClient;
using engine::http::HttpFailureKind;
using engine::http::HttpMethod;
using engine::http::HttpRequest;
using engine::http::HttpResponse;
using http_testing::HostilePeer;
using http_testing::HostileServer;

namespace {

constexpr const char* kStatusLine = "HTTP/1.1 200 OK\r\n";

// Header lines of `size` bytes each, numbered so that none repeats.
std::string Filler(int number, size_t size) {
    std::string line = "X-Filler-" + std::to_string(number) + ": ";
    line.append(size - line.size() - 2, 'a');
    return line + "\r\n";
}

void SendEndlessHeaders(HostilePeer& peer) {
    for (int number = 0; peer.Send(Filler(number, 200)); ++number) {
    }
}

// One line that never ends.
void SendEndlessLine(HostilePeer& peer) {
    const std::string run(1000, 'a');
    while (peer.Send(run)) {
    }
}

// Each case is one answer, and either the body the client must take from it or the part of the
// error it must fail with.
struct AnswerCase {
    const char* name;
    std::function<void(HostilePeer&)> answer;
    std::optional<std::string> body;
    std::string failure = {};
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileAnswers : public testing_support::AppTest, public testing::WithParamInterface<AnswerCase> {
protected:
    void TearDown() override {
        AppTest::TearDown();
        client_.reset();
    }

    std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>();
};

TEST_P(HostileAnswers, AreTakenOrRefusedAsTheyDeserve) {
    const AnswerCase& c = GetParam();
    HostileServer server(c.answer);
    HttpRequest request(HttpMethod::Get, server.Url("/"));
    // Long enough that only a time-out, never a refusal, takes it up.
    request.SetTimeout(4);
    engine::Task<HttpResponse> task = client_->Send(std::move(request));
    ASSERT_TRUE(http_testing::StepUntilDone(app(), task));
    if (c.body) {
        EXPECT_EQ(task.Result().text(), *c.body);
        return;
    }
    try {
        task.Result();
        ADD_FAILURE() << "the answer was taken";
    } catch (const engine::http::HttpRequestError& error) {
        EXPECT_EQ(error.kind(), HttpFailureKind::Transport) << error.what();
        EXPECT_NE(std::string(error.what()).find(c.failure), std::string::npos) << error.what();
    }
}

const std::string kManyHeaders = [] {
    std::string lines;
    for (int number = 0; number < 99; ++number) lines += Filler(number, 600);
    return lines;
}();

INSTANTIATE_TEST_SUITE_P(Heads, HostileAnswers,
                         testing::Values(AnswerCase{"EndlessHeaders",
                                                    [](HostilePeer& peer) {
                                                        peer.Send(kStatusLine);
                                                        SendEndlessHeaders(peer);
                                                    },
                                                    std::nullopt, "headers"},
                                         AnswerCase{"EndlessHeaderLine",
                                                    [](HostilePeer& peer) {
                                                        peer.Send(std::string(kStatusLine) + "X-Endless: ");
                                                        SendEndlessLine(peer);
                                                    },
                                                    std::nullopt, "headers"},
                                         AnswerCase{"EndlessStatusLine",
                                                    [](HostilePeer& peer) {
                                                        peer.Send("HTTP/1.1 200 ");
                                                        SendEndlessLine(peer);
                                                    },
                                                    std::nullopt, "headers"},
                                         AnswerCase{"TooManySmallHeaders",
                                                    [](HostilePeer& peer) {
                                                        std::string head = kStatusLine;
                                                        for (int number = 0; number < 2000; ++number)
                                                            head += "A: b\r\n";
                                                        peer.Send(head + "Content-Length: 2\r\n\r\nok");
                                                        peer.Hold();
                                                    },
                                                    std::nullopt, "headers"},
                                         AnswerCase{"InterimAnswerThenEndlessHeaders",
                                                    [](HostilePeer& peer) {
                                                        peer.Send("HTTP/1.1 100 Continue\r\n\r\n");
                                                        peer.Send(kStatusLine);
                                                        SendEndlessHeaders(peer);
                                                    },
                                                    std::nullopt, "headers"},
                                         AnswerCase{"InterimAnswerThenAnswer",
                                                    [](HostilePeer& peer) {
                                                        peer.Send(
                                                            std::string("HTTP/1.1 100 Continue\r\n\r\n") +
                                                            kStatusLine + "Content-Length: 2\r\n\r\nok");
                                                        peer.Hold();
                                                    },
                                                    "ok"},
                                         AnswerCase{"LargeHeadWithinTheLimits",
                                                    [](HostilePeer& peer) {
                                                        peer.Send(kStatusLine + kManyHeaders +
                                                                  "Content-Length: 2\r\n\r\nok");
                                                        peer.Hold();
                                                    },
                                                    "ok"}));

INSTANTIATE_TEST_SUITE_P(
    ContentLengths, HostileAnswers,
    testing::Values(AnswerCase{"TwoDifferentLengths",
                               [](HostilePeer& peer) {
                                   peer.Send(std::string(kStatusLine) +
                                             "Content-Length: 5\r\nContent-Length: 6\r\n\r\nhello!");
                                   peer.Hold();
                               },
                               std::nullopt, "Content-Length"},
                    AnswerCase{"TwoLengthsInOneHeader",
                               [](HostilePeer& peer) {
                                   peer.Send(std::string(kStatusLine) + "Content-Length: 6, 5\r\n\r\nhello!");
                                   peer.Hold();
                               },
                               std::nullopt, "Content-Length"},
                    AnswerCase{"LengthThatIsNoNumber",
                               [](HostilePeer& peer) {
                                   peer.Send(std::string(kStatusLine) + "Content-Length: 5x\r\n\r\nhello");
                                   peer.Hold();
                               },
                               std::nullopt, "Content-Length"},
                    AnswerCase{"RepeatedEqualLengths",
                               [](HostilePeer& peer) {
                                   peer.Send(std::string(kStatusLine) +
                                             "Content-Length: 5\r\ncontent-length: 5, 5\r\n\r\nhello");
                                   peer.Hold();
                               },
                               "hello"},
                    AnswerCase{"LengthPastTheBufferCap",
                               [](HostilePeer& peer) {
                                   // Announces more than a buffered answer may hold, then sends little.
                                   peer.Send(std::string(kStatusLine) +
                                             "Content-Length: 268435457\r\n\r\nabc");
                                   peer.Hold();
                               },
                               std::nullopt, "larger than"}));

}  // namespace
