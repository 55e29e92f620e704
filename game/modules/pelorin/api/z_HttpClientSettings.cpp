/*
 * Copies the settings onto the shared HTTP client, so they affect everything sent through it.
 */
#include "game/modules/pelorin/api/z_HttpClientSettings.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/http/HttpClient.hpp"

namespace Pelorin {

void z_HttpClientSettings::Apply() const {
    engine::http::HttpClient& client = engine::http::HttpClient::Shared();
    client.SetUserAgent("");
    // Clamped before the narrowing cast: 300 becomes 255, where the cast alone would give 44.
    client.SetMaxConnectionsPerServer(static_cast<uint8_t>(std::clamp(maxConnectionPerServer, 0, 255)));
    client.SetKeepAlive(keepAlive);
    client.SetCacheEnabled(!disableCache);
    client.SetConnectTimeout(connectTimeoutInSeconds);
    client.SetRequestTimeout(requestTimeoutInSeconds);
    client.SetLogLevel(logLevel);
    // Outside development builds the proxy flag has no effect.
    if (useProxyForDebug && engine::App::Current().application().isDevelopmentBuild)
        client.SetProxy(proxyUri);
}

}  // namespace Pelorin
