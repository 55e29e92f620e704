#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The driftwood-server program, started for one test on a free port of 127.0.0.1 as the region
// "eu", with `options` besides the port and region.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& options = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    uint16_t port() const { return port_; }
    // "127.0.0.1:PORT".
    std::string endpoint() const { return "127.0.0.1:" + std::to_string(port_); }
    // Sends the signal and gives the exit code; none when the program did not exit by itself
    // within two seconds (it is then killed) or ended through the signal.
    std::optional<int> StopWith(int signal);

private:
    void Stop();
    int pid_ = -1;
    int output_ = -1;  // the read end of the program's standard output, open while it runs
    uint16_t port_ = 0;
};

}  // namespace testing_support
