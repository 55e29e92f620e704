/*
 * Builds requests from a base URL and a path, adding the headers the path and the service's flags
 * call for, and sends them through the shared HTTP client.
 */
#include "game/modules/pelorin/api/z_BaseApi.hpp"

#include <stdexcept>

#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"

namespace Pelorin {

engine::http::HttpRequest z_BaseApi::CreateRequest(engine::http::HttpMethod method,
                                                   const std::string& path) const {
    engine::http::HttpRequest request(method, baseUrl + path);
    const z_Pelorin* client = z_Pelorin::Instance();
    if (IsApiPath(path)) {
        const Auth::z_LoginAccount* account = Auth::z_AuthService::CurrentAccountOf(client);
        // Thrown while the request is being built, so an account must be current before any
        // "/api/" path is used.
        if (!account) throw std::runtime_error("No current account to send " + path + " with");
        request.SetHeader("Authorization", "Bearer " + account->accessToken.token);
    }
    // Without a client the header is still sent, with an empty id; the language below falls back
    // to "en".
    if (addProjectIdHeader) request.SetHeader("X-Project-Id", client ? client->projectId() : std::string());
    if (sendLanguageCode)
        request.SetHeader("Accept-Language", client ? client->languageCode : std::string("en"));
    return request;
}

// "/ping" lies outside "/api/", so this works before anyone has logged in.
engine::Task<bool> z_BaseApi::Ping() const {
    const engine::http::HttpResponse response =
        co_await Send(CreateRequest(engine::http::HttpMethod::Get, "/ping"));
    co_return response.IsSuccess();
}

engine::Task<engine::http::HttpResponse> z_BaseApi::Send(engine::http::HttpRequest request) {
    return engine::http::HttpClient::Shared().Send(std::move(request));
}

}  // namespace Pelorin
