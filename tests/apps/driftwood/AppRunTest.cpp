#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Options.hpp"
#include "Runner.hpp"
#include "tests/support/TestApp.hpp"

namespace {

struct OptionCase {
    std::vector<std::string> arguments;
    std::string errorContains;  // empty: accepted
};

void PrintTo(const OptionCase& c, std::ostream* os) {
    for (const auto& a : c.arguments) *os << a << ' ';
}

class OptionParsing : public testing::TestWithParam<OptionCase> {};

TEST_P(OptionParsing, AcceptsValidAndExplainsInvalidCommandLines) {
    const auto parsed = driftwood::ParseOptions(GetParam().arguments);
    if (GetParam().errorContains.empty()) {
        EXPECT_EQ(parsed.error, "");
    } else {
        EXPECT_NE(parsed.error.find(GetParam().errorContains), std::string::npos) << parsed.error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionParsing,
    testing::Values(OptionCase{{"--headless", "--frames", "60"}, ""},
                    OptionCase{{"--seconds", "2.5", "--dt", "0.02", "--seed", "7"}, ""},
                    OptionCase{{"--data", "/tmp/x"}, ""}, OptionCase{{"--frames"}, "missing value"},
                    OptionCase{{"--frames", "-3"}, "--frames"}, OptionCase{{"--frames", "12abc"}, "--frames"},
                    OptionCase{{"--dt", "0"}, "--dt"}, OptionCase{{"--seed", "-1"}, "--seed"},
                    OptionCase{{"--window"}, "unknown option"}));

TEST(AppRunTest, HeadlessRunBootsQuitsCleanlyAndWritesItsLog) {
    testing_support::TempFolder data;
    driftwood::Options options;
    options.dataFolder = data.path().string();
    options.headless = true;
    options.frames = 5;
    EXPECT_EQ(driftwood::RunGame(options), 0);
    std::ifstream file(data.path() / "Logs" / "driftwood.log");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("started"), std::string::npos);
    EXPECT_NE(text.str().find("Quitting"), std::string::npos) << "quit moments ran";
    EXPECT_NE(text.str().find("Exited after 5 frames"), std::string::npos);
}

}  // namespace
