#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace driftwood_backend {

struct BackendOptions {
    std::string database;  // required
    std::string host = "127.0.0.1";
    uint16_t port = 8080;   // 0: a free port chosen by the system
    std::string publicUrl;  // empty: the address it listens on
    std::string certificateFile;
    std::string privateKeyFile;
    std::string countryCode;    // answered by "/getByMyIp"; empty: none
    std::string projectToken;   // empty: the game's own
    std::string variablesFile;  // the remote variables; empty: none
    bool help = false;
};

struct ParsedBackendOptions {
    BackendOptions options;
    std::string error;  // empty when the command line was understood
};

// The project token the game is built with.
std::string DefaultProjectToken();

ParsedBackendOptions ParseBackendOptions(const std::vector<std::string>& arguments);
std::string BackendUsage();

}  // namespace driftwood_backend
