// The command line of driftwood-server.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ServerOptions.hpp"

namespace {

using driftwood_server::ParseServerOptions;

// One refused command line and the whole message it must give; the comparison is exact, so a
// reworded message fails the test.
struct BadLine {
    std::vector<std::string> arguments;
    std::string error;
};

// Port 0 is the lowest accepted port, while the table further down shows 0 refused for
// --max-peers.
TEST(ServerOptions, ValuesAreReadAndBadLinesSayWhy) {
    const auto parsed =
        ParseServerOptions({"--port", "0", "--host", "0.0.0.0", "--region", "us", "--max-peers", "64",
                            "--max-per-address", "2", "--auth", "/etc/secret", "--version"});
    // Stops here on a parse error, so the option checks below run only on an accepted line.
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.port, 0);
    EXPECT_EQ(parsed.options.host, "0.0.0.0");
    EXPECT_EQ(parsed.options.region, "us");
    EXPECT_EQ(parsed.options.maxPeers, 64);
    EXPECT_EQ(parsed.options.maxPerAddress, 2);
    EXPECT_EQ(parsed.options.authSecretFile, "/etc/secret");
    EXPECT_TRUE(parsed.options.version);

    // Each row breaks one rule: 65536 is one past the top port, 12x has trailing letters, an empty
    // value differs from a missing one, and each has its own message.
    const std::vector<BadLine> cases = {
        {{"--port", "65536"}, "--port needs a number from 0 to 65535"},
        {{"--port", "12x"}, "--port needs a number from 0 to 65535"},
        {{"--max-peers", "0"}, "--max-peers needs a number from 1 to 4000"},
        {{"--max-per-address", "-1"}, "--max-per-address needs a number from 1 to 4000"},
        {{"--region", ""}, "--region needs a code"},
        {{"--auth", ""}, "--auth needs the path of a secret file"},
        {{"--auth"}, "--auth needs a value"},
        {{"--verbose"}, "unknown option '--verbose'"},
    };
    for (const BadLine& line : cases) {
        // Names the option in the failure output, since all rows share one check.
        SCOPED_TRACE(line.arguments.front());
        EXPECT_EQ(ParseServerOptions(line.arguments).error, line.error);
    }
}

TEST(ServerOptions, VersionPrintsTheProjectVersion) {
    const std::string command = std::string(DRIFTWOOD_SERVER_PATH) + " --version";
    // pclose as the deleter closes the pipe on each way out of the test.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
    // Compares all of standard output, including the final newline, so one extra printed line
    // would fail.
    EXPECT_EQ(output, std::string("driftwood-server ") + DRIFTWOOD_SERVER_VERSION + "\n");
}

}  // namespace
