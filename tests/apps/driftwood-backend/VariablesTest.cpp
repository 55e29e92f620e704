#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "BackendFixture.hpp"

namespace backend_tests {
namespace {

class VariablesTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        backend().variables = std::make_unique<VariablesFile>(File());
    }
    std::filesystem::path File() const { return Under("variables.json"); }
    // Writes the file with a time of its own, so a rewrite within the same tick is seen too.
    void Write(const std::string& text) {
        std::ofstream(File(), std::ios::trunc) << text;
        std::filesystem::last_write_time(
            File(), std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++writes_));
    }
    httplib::Result Get(const std::string& token) {
        return Call("GET", "/config/api/variables?token=" + token +
                               "&bundleId=com.driftwood.game&versionCode=0.1.0&platform=pc");
    }

    int writes_ = 0;
};

TEST_F(VariablesTest, TheProjectsTokenGetsTheFilesVariablesAsTheyChange) {
    Write(R"({"HoursSeconds_Day": "0.5", "christmasEnable": "1"})");
    httplib::Result answer = Get(DefaultProjectToken());
    ASSERT_EQ(answer->status, 200);
    EXPECT_EQ(Body(answer), json::parse(R"({"data":[{"name":"HoursSeconds_Day","value":"0.5"},
                                                     {"name":"christmasEnable","value":"1"}]})"));
    Write(R"({"skipCutscene": "1"})");
    answer = Get(DefaultProjectToken());
    EXPECT_EQ(Body(answer), json::parse(R"({"data":[{"name":"skipCutscene","value":"1"}]})"));
}

TEST_F(VariablesTest, AnotherTokenIsRefused) {
    Write(R"({"a": "1"})");
    for (const std::string& token : {std::string(), std::string(32, 'x'), DefaultProjectToken() + "x"})
        EXPECT_EQ(Get(token)->status, 403) << token;
}

TEST_F(VariablesTest, AFileThatIsNoObjectOfTextsKeepsTheSetReadBefore) {
    Write(R"({"a": "1"})");
    ASSERT_EQ(Get(DefaultProjectToken())->status, 200);
    for (const char* refused : {R"({"a": 2})", R"({"a": "1", "b": null})", "[1]", "{broken"}) {
        Write(refused);
        const httplib::Result answer = Get(DefaultProjectToken());
        ASSERT_EQ(answer->status, 200) << refused;
        EXPECT_EQ(Body(answer), json::parse(R"({"data":[{"name":"a","value":"1"}]})")) << refused;
    }
}

TEST_F(VariablesTest, WithoutAFileThereAreNoVariables) {
    EXPECT_EQ(Get(DefaultProjectToken())->status, 404);
    backend().variables.reset();
    EXPECT_EQ(Get(DefaultProjectToken())->status, 404);
}

TEST(VariablesOptions, TakeAProjectTokenOfThirtyTwoCharactersAndAFile) {
    const ParsedBackendOptions parsed = ParseBackendOptions(
        {"--db", "a.db", "--project-token", "abcdefghijklmnopqrstuvwxyz_-0123", "--variables", "v.json"});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.projectToken, "abcdefghijklmnopqrstuvwxyz_-0123");
    EXPECT_EQ(parsed.options.variablesFile, "v.json");
    EXPECT_NE(ParseBackendOptions({"--db", "a.db", "--project-token", "short"}).error, "");
    EXPECT_EQ(DefaultProjectToken().size(), 32u);
}

}  // namespace
}  // namespace backend_tests
