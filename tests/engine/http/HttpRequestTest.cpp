#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/http/HttpClient.hpp"
#include "tests/engine/http/HttpClientFixture.hpp"

using engine::Json;
using engine::http::HttpMethod;
using engine::http::HttpRequest;
using engine::http::HttpResponse;
using engine::http::MultipartForm;
using http_testing::HttpClientTest;

namespace {

enum class BodyKind { None, Json, Raw };

struct RequestCase {
    const char* name;
    HttpMethod method;
    const char* target;  // sent exactly as written
    BodyKind body;
    const char* expectedBody;
    const char* expectedContentType;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpRequestTable : public HttpClientTest, public testing::WithParamInterface<RequestCase> {};

TEST_P(HttpRequestTable, ServerSeesMethodTargetAndBody) {
    const RequestCase& c = GetParam();
    HttpRequest request(c.method, server_.Url(c.target));
    if (c.body == BodyKind::Json)
        request.SetJsonBody(Json{{"name", "Raft"}, {"avatarUrl", nullptr}}, {.writeNulls = false});
    if (c.body == BodyKind::Raw) request.SetBody(std::string("\x01\x02raw", 5), "application/octet-stream");

    const HttpResponse response = Run(client().Send(std::move(request)));

    EXPECT_EQ(response.status(), 200);
    EXPECT_EQ(response.reasonPhrase(), "OK");
    const Json echo = response.ReadJson<Json>();
    EXPECT_EQ(echo["method"], engine::http::MethodName(c.method));
    EXPECT_EQ(echo["target"], c.target);
    EXPECT_EQ(echo["body"], c.expectedBody);
    EXPECT_EQ(echo["contentType"], c.expectedContentType);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, HttpRequestTable,
    testing::Values(RequestCase{"GetWithRawQuery", HttpMethod::Get, "/echo?token=a%20b&x=[1]", BodyKind::None,
                                "", ""},
                    RequestCase{"PostJson", HttpMethod::Post, "/echo", BodyKind::Json, R"({"name":"Raft"})",
                                "application/json; charset=UTF-8"},
                    RequestCase{"PostWithoutBody", HttpMethod::Post, "/echo", BodyKind::None, "", ""},
                    RequestCase{"PutRaw", HttpMethod::Put, "/echo", BodyKind::Raw, "\x01\x02raw",
                                "application/octet-stream"},
                    RequestCase{"Delete", HttpMethod::Delete, "/echo", BodyKind::None, "", ""},
                    RequestCase{"PatchJson", HttpMethod::Patch, "/echo", BodyKind::Json, R"({"name":"Raft"})",
                                "application/json; charset=UTF-8"}),
    [](const testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

TEST_F(HttpClientTest, MultipartFormCarriesFileAndTextParts) {
    const std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0x00, 0x0D, 0x0A, 0xFF, 0xD9};
    MultipartForm form;
    form.AddFile("file", jpeg, "avatar.jpg", "image/png");
    form.AddText("clientPath", "Synced/Money.json");
    form.AddText("note", "line one\r\nline two");
    HttpRequest request(HttpMethod::Put, server_.Url("/form"));
    request.SetForm(form);

    const Json parts = Run(client().SendForJson<Json>(std::move(request)));

    ASSERT_EQ(parts.size(), 3u);
    std::map<std::string, Json> byName;
    for (const Json& part : parts) byName[part["name"]] = part;
    EXPECT_EQ(byName["file"]["fileName"], "avatar.jpg");
    EXPECT_EQ(byName["file"]["contentType"], "image/png");
    EXPECT_EQ(byName["file"]["contentHex"], "ffd8000d0affd9");
    EXPECT_EQ(byName["clientPath"]["contentHex"], "53796e6365642f4d6f6e65792e6a736f6e");  // Synced/Money.json
    EXPECT_EQ(byName["clientPath"]["fileName"], "");
    EXPECT_EQ(byName["note"]["contentHex"], "6c696e65206f6e650d0a6c696e652074776f");  // with CR LF
}

TEST_F(HttpClientTest, PartNamesCannotBreakOutOfTheirHeader) {
    MultipartForm form;
    form.AddText("a\"\r\nX-Injected: 1", "value");
    const MultipartForm::Encoded encoded = form.Encode();
    EXPECT_THAT(encoded.body, testing::HasSubstr("name=\"a%22%0D%0AX-Injected: 1\""));
    EXPECT_THAT(encoded.contentType, testing::StartsWith("multipart/form-data; boundary="));
}

TEST_F(HttpClientTest, AnswerOfAnyStatusComesBackWithTextAndBytes) {
    const HttpResponse response =
        Run(client().Send(HttpRequest(HttpMethod::Get, server_.Url("/status/500"))));

    EXPECT_EQ(response.status(), 500);
    EXPECT_EQ(response.reasonPhrase(), "Internal Server Error");
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.text(), "failure body");
    EXPECT_EQ(response.CopyBytes().size(), 12u);
    EXPECT_EQ(response.headers().Get("content-type"), "text/plain");
}

struct Record {
    std::string method;
    std::string missing = "kept";
};
DRIFTWOOD_FIELDS(Record, method, missing)

TEST_F(HttpClientTest, JsonAnswerReadsMembersByName) {
    const Record record =
        Run(client().SendForJson<Record>(HttpRequest(HttpMethod::Delete, server_.Url("/echo"))));
    EXPECT_EQ(record.method, "DELETE");
    EXPECT_EQ(record.missing, "kept");
}

TEST_F(HttpClientTest, ResultsResumeOnTheMainThreadInALaterFrame) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id finishedOn;
    HttpRequest request(HttpMethod::Get, server_.Url("/echo"));
    request.SetFinishHandler(
        [&](const engine::http::HttpOutcome&) { finishedOn = std::this_thread::get_id(); });
    const int sentInFrame = app().time().frameCount();

    engine::Task<HttpResponse> task = client().Send(std::move(request));
    EXPECT_FALSE(task.IsCompleted());
    http_testing::StepUntilDone(app(), task);

    EXPECT_EQ(finishedOn, mainThread);
    EXPECT_GT(app().time().frameCount(), sentInFrame);
}

}  // namespace
