/*
 * Fetches the entry configuration and spreads it over the client's services and the shared HTTP
 * client. Init applies the default HTTP settings before the first request, LoadConfig tries the
 * addresses in order, and ApplyConfig moves the hosts before it changes the HTTP settings. The
 * client starts services one by one, so those ahead of this one in its list run their Init with
 * the address they already had.
 */
#include "game/modules/pelorin/entry/z_EntryService.hpp"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.hpp"
#include "engine/http/HttpClient.hpp"
#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "game/modules/pelorin/image/z_ImageService.hpp"
#include "game/modules/pelorin/profile/z_ProfileService.hpp"
#include "game/modules/pelorin/storage/z_StorageService.hpp"
#include "game/modules/pelorin/upload/z_UploadService.hpp"

namespace Pelorin {
namespace {

void MoveHost(z_BaseService* service, const std::string& host) {
    if (!service || host.empty()) return;
    std::string why;
    if (!IsAcceptableBackendUrl(host, &why)) {
        engine::LogWarning("Entry configuration: host " + host + " ignored: " + why);
        return;
    }
    service->baseUrl = host;
}

}  // namespace

const std::vector<std::string>& z_EntryService::urls() const {
    const z_Pelorin* client = z_Pelorin::Instance();
    return client && client->isDevelopmentMode() ? urlsDev : urlsProd;
}

engine::Task<> z_EntryService::Init() {
    defaultHttpClientSettings.Apply();
    const std::optional<GetConfigResponse> config = co_await LoadConfig();
    ApplyConfig(config);
}

engine::Task<std::optional<GetConfigResponse>> z_EntryService::LoadConfig() {
    // A copy, because urls() refers to a public member and the loop is suspended during each
    // request; a change to the list meanwhile doesn't disturb it.
    const std::vector<std::string> addresses = urls();
    for (const std::string& address : addresses) {
        std::exception_ptr failure;
        try {
            co_return co_await GetConfig(address);
        } catch (...) {
            // Kept so that it can be logged after the handler. A success leaves through co_return,
            // so the log call is reached only after a failure, and the loop then asks the next
            // address.
            failure = std::current_exception();
        }
        engine::LogException(failure, this);
    }
    // Reached when every address failed or the list is empty.
    co_return std::nullopt;
}

engine::Task<GetConfigResponse> z_EntryService::GetConfig(std::string url) {
    engine::http::HttpRequest request(engine::http::HttpMethod::Get, std::move(url));
    request.SetDisableCache(true);
    co_return co_await engine::http::HttpClient::Shared().SendForJson<GetConfigResponse>(std::move(request));
}

void z_EntryService::ApplyConfig(const std::optional<GetConfigResponse>& config) {
    // Not treated as a failed start: the services stay on their present hosts and Init ends
    // normally.
    if (!config) {
        engine::LogError("Config is null", this);
        return;
    }
    // The exception passes through Init to InvokeInit, which logs it and deactivates this
    // service's object.
    if (!config->hosts) throw std::runtime_error("The entry configuration has no hosts");
    const GetConfigResponse::Hosts& hosts = *config->hosts;
    z_Pelorin* client = z_Pelorin::Instance();
    if (client) {
        MoveHost(client->auth.get(), hosts.auth);
        MoveHost(client->profile.get(), hosts.profile);
        MoveHost(client->storage.get(), hosts.storage);
        MoveHost(client->upload.get(), hosts.upload);
    }
    // The picture address is kept per app and not on a service object, so it is set even when
    // there is no client.
    if (!hosts.image.empty()) {
        std::string why;
        if (IsAcceptableBackendUrl(hosts.image, &why))
            z_ImageService::SetBaseUrl(hosts.image);
        else
            engine::LogWarning("Entry configuration: host " + hosts.image + " ignored: " + why);
    }
    if (!config->http) throw std::runtime_error("The entry configuration has no http settings");
    const GetConfigResponse::Http& http = *config->http;
    engine::http::HttpClient& httpClient = engine::http::HttpClient::Shared();
    httpClient.SetMaxConnectionsPerServer(http.maxConnectionPerServer);
    httpClient.SetKeepAlive(http.keepAlive);
    httpClient.SetConnectTimeout(http.connectTimeout);
    httpClient.SetRequestTimeout(http.requestTimeout);
}

}  // namespace Pelorin
