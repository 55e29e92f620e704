#pragma once

#include <cstdint>
#include <string>

#include "engine/http/HttpTypes.hpp"

namespace Pelorin {

// The HTTP client's settings that the entry service applies before it fetches its configuration.
struct z_HttpClientSettings {
    int32_t maxConnectionPerServer = 10;
    bool keepAlive = true;
    bool disableCache = true;
    int32_t connectTimeoutInSeconds = 20;
    int32_t requestTimeoutInSeconds = 20;
    bool useProxyForDebug = false;
    std::string proxyUri = "http://127.0.0.1:8888";
    engine::http::HttpLogLevel logLevel = engine::http::HttpLogLevel::Error;

    void Apply() const;
};

}  // namespace Pelorin
