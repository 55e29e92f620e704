#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace driftwood_server {

struct ServerOptions {
    uint16_t port = 5055;  // 0: a free port chosen by the system
    std::string host = "127.0.0.1";
    std::string region = "eu";
    int maxPeers = 1022;
    int maxPerAddress = 8;
    std::string authSecretFile;  // empty: every client is accepted
    bool help = false;
    bool version = false;
};

struct ParsedServerOptions {
    ServerOptions options;
    std::string error;  // empty when the command line was understood
};

ParsedServerOptions ParseServerOptions(const std::vector<std::string>& arguments);
std::string ServerUsage();

}  // namespace driftwood_server
