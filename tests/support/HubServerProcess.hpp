#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// The hub server (apps/hub-server on node), started for one test on 127.0.0.1: on a free port,
// or on `port` to stand in for a server that went away. Its log is dropped unless HUB_LOG is set
// in the environment.
class HubServerProcess {
public:
    explicit HubServerProcess(uint16_t port = 0);
    ~HubServerProcess();
    HubServerProcess(const HubServerProcess&) = delete;
    HubServerProcess& operator=(const HubServerProcess&) = delete;

    uint16_t port() const { return port_; }
    // "http://127.0.0.1:PORT".
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void Stop();
    int pid_ = -1;
    int output_ = -1;
    uint16_t port_ = 0;
};

}  // namespace testing_support
