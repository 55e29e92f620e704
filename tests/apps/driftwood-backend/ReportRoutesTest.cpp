#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BackendFixture.hpp"
#include "ReportRoutes.hpp"

namespace backend_tests {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ReportRoutesTest : public BackendTest {
protected:
    httplib::Result PostReport(const httplib::MultipartFormDataItems& items,
                               const std::string& deviceId = "ab12") {
        httplib::Client client("127.0.0.1", Port());
        return client.Post("/report/files", {{"deviceId", deviceId}}, items);
    }
    std::vector<fs::path> Uploads() const {
        std::vector<fs::path> folders;
        if (fs::exists(Under("reports")))
            for (const auto& entry : fs::directory_iterator(Under("reports")))
                folders.push_back(entry.path());
        return folders;
    }
};

TEST_F(ReportRoutesTest, AnUploadIsKeptInAFolderOfItsOwnUnderTheBackendsNames) {
    const httplib::Result result = PostReport({{"file", "raft sank", "Description.txt", "text/plain"},
                                               {"file", "{}", "../../etc/|0|SaveData.json", "text/plain"}});
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200) << result->body;
    const std::vector<fs::path> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(ReadText(uploads[0] / "part-01"), "raft sank");
    EXPECT_EQ(ReadText(uploads[0] / "part-02"), "{}");
    const json manifest = json::parse(ReadText(uploads[0] / "manifest.json"));
    EXPECT_EQ(manifest["deviceId"], "ab12");
    EXPECT_EQ(manifest["parts"][1]["name"], "../../etc/|0|SaveData.json") << "a client's name is data only";
    EXPECT_EQ(std::distance(fs::directory_iterator(uploads[0]), fs::directory_iterator()), 3);
}

TEST_F(ReportRoutesTest, BadUploadsAreRefusedAndStoreNothing) {
    struct Case {
        const char* what;
        httplib::MultipartFormDataItems items;
        int status;
    };
    const std::string tooLarge(kMaxReportBytes + 1, 'x');
    httplib::MultipartFormDataItems tooMany;
    for (size_t i = 0; i <= kMaxReportParts; ++i) tooMany.push_back({"file", "x", "f.txt", "text/plain"});
    const Case cases[] = {
        {"another field", {{"photo", "x", "f.txt", "text/plain"}}, 400},
        {"too large", {{"file", tooLarge, "big.txt", "text/plain"}}, 413},
        {"too many parts", tooMany, 413},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const httplib::Result result = PostReport(c.items);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
    }
    const httplib::Result plain = Call("POST", "/report/files", {}, "{}");
    EXPECT_EQ(plain->status, 400) << "not a multipart form";
    EXPECT_TRUE(Uploads().empty());
}

TEST_F(ReportRoutesTest, AnAddressMakesAtMostTenUploadsAnHourAndABadDeviceIdIsNotKept) {
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(PostReport({{"file", "x", "a.txt", "text/plain"}}, "bad id/..")->status, 200);
    EXPECT_EQ(PostReport({{"file", "x", "a.txt", "text/plain"}})->status, 429);
    const std::vector<fs::path> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 10u);
    EXPECT_TRUE(json::parse(ReadText(uploads[0] / "manifest.json"))["deviceId"].is_null());
}

TEST_F(ReportRoutesTest, TheCountryLookupAnswersTheConfiguredCode) {
    EXPECT_EQ(Call("GET", "/getByMyIp")->status, 404) << "none configured";
    backend().countryCode = "DE";
    const httplib::Result result = Call("GET", "/getByMyIp");
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "DE");
}

TEST_F(ReportRoutesTest, AnalyticsEventsAreAppendedOneALineAndBadBatchesRefused) {
    const httplib::Result posted =
        Call("POST", "/analytics/events", {}, R"([{"event":"StartNewGame","params":{}},{"profile":{}}])");
    ASSERT_EQ(posted->status, 200) << posted->body;
    std::istringstream lines(ReadText(Under("analytics/events.jsonl")));
    std::vector<json> events;
    for (std::string line; std::getline(lines, line);) events.push_back(json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"]["event"], "StartNewGame");

    for (const char* body : {R"({"event":"x"})", "[1]", "not json"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(Call("POST", "/analytics/events", {}, body)->status, 400);
    }
    json many = json::array();
    for (size_t i = 0; i <= kMaxAnalyticsEvents; ++i) many.push_back(json::object());
    EXPECT_EQ(Call("POST", "/analytics/events", {}, many.dump())->status, 413);
}

}  // namespace
}  // namespace backend_tests
