#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/http/FileDownload.hpp"
#include "engine/http/HttpClient.hpp"
#include "tests/engine/http/HttpClientFixture.hpp"

using engine::http::HttpFailureKind;
using engine::http::HttpMethod;
using engine::http::HttpOutcome;
using engine::http::HttpRequest;
using engine::http::HttpResponse;
using http_testing::HttpClientTest;

namespace {

std::string TextOf(std::span<const uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(HttpClientTest, SuccessfulAnswerStreamsFragmentsInOrderThenFinishes) {
    std::string received;
    std::vector<std::string> order;
    HttpRequest request(HttpMethod::Get, server_.Url("/stream"));
    request.SetFragmentHandler([&](std::span<const uint8_t> fragment) {
        received += TextOf(fragment);
        if (order.empty() || order.back() != "fragment") order.push_back("fragment");
        return true;
    });
    request.SetFinishHandler(
        [&](const HttpOutcome& outcome) { order.push_back(outcome.Succeeded() ? "finished" : "failed"); });

    const HttpResponse response = Run(client().Send(std::move(request)));

    EXPECT_EQ(received, "part0part1part2part3part4");
    EXPECT_EQ(order, (std::vector<std::string>{"fragment", "finished"}));
    EXPECT_EQ(response.status(), 200);
    EXPECT_TRUE(response.text().empty());
}

TEST_F(HttpClientTest, FailedAnswerIsNotStreamedButKeptInTheResponse) {
    int fragments = 0;
    HttpRequest request(HttpMethod::Get, server_.Url("/status/500"));
    request.SetFragmentHandler([&](std::span<const uint8_t>) { return ++fragments > 0; });

    const HttpResponse response = Run(client().Send(std::move(request)));

    EXPECT_EQ(fragments, 0);
    EXPECT_EQ(response.text(), "failure body");
}

TEST_F(HttpClientTest, FragmentHandlerCanAbortTheRequest) {
    int fragments = 0;
    HttpRequest request(HttpMethod::Get, server_.Url("/stream"));
    request.SetFragmentHandler([&](std::span<const uint8_t>) {
        ++fragments;
        return false;
    });

    const auto failure = RunToFailure(client().Send(std::move(request)));

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind(), HttpFailureKind::Aborted);
    EXPECT_EQ(fragments, 1);
}

TEST_F(HttpClientTest, AnswerStreamsIntoAFile) {
    const std::filesystem::path path = data_.path() / "Downloads" / "file.bin";
    HttpRequest request(HttpMethod::Get, server_.Url("/stream"));
    engine::http::StreamAnswerToFile(request, path);

    Run(client().Send(std::move(request)));

    EXPECT_EQ(ReadFile(path), "part0part1part2part3part4");
}

TEST_F(HttpClientTest, FailedDownloadLeavesNoFile) {
    const std::filesystem::path path = data_.path() / "file.bin";
    std::ofstream(path) << "older";
    HttpRequest request(HttpMethod::Get, server_.Url("/status/404"));
    engine::http::StreamAnswerToFile(request, path);

    const HttpResponse response = Run(client().Send(std::move(request)));

    EXPECT_EQ(response.status(), 404);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
