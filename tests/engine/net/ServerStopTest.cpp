// The server program stops cleanly, with exit code 0, on each signal that asks it to stop.
#include <signal.h>

#include "tests/engine/net/NetTestSupport.hpp"

namespace net_testing {
namespace {

class ServerStop : public ::testing::TestWithParam<int> {};

TEST_P(ServerStop, TheProgramStopsCleanlyOnTheSignal) {
    ServerProcess server;
    EXPECT_EQ(server.StopWith(GetParam()), 0) << strsignal(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Signals, ServerStop, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace net_testing
