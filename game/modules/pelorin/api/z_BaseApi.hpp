#pragma once

#include <string>
#include <utility>

#include "engine/http/HttpClient.hpp"
#include "engine/http/HttpRequest.hpp"
#include "engine/http/HttpResponse.hpp"
#include "engine/http/HttpTypes.hpp"
#include "engine/serial/Json.hpp"
#include "engine/serial/Record.hpp"
#include "engine/tasks/Task.hpp"

namespace Pelorin {

// Builds and sends one service's requests to its host: "/api/" paths carry the current account's
// access token, the project id and language headers as the service asks.
class z_BaseApi {
public:
    z_BaseApi(std::string baseUrl, bool addProjectIdHeader)
        : baseUrl(std::move(baseUrl)), addProjectIdHeader(addProjectIdHeader) {}
    virtual ~z_BaseApi() = default;

    std::string baseUrl;
    bool addProjectIdHeader;
    bool sendLanguageCode = true;

    // An "/api/" request without a current account throws std::runtime_error: nothing is sent.
    virtual engine::http::HttpRequest CreateRequest(engine::http::HttpMethod method,
                                                    const std::string& path) const;
    // Whether "/ping" answered with a success status; no answer at all fails.
    engine::Task<bool> Ping() const;

protected:
    static bool IsApiPath(const std::string& path) { return path.starts_with("/api/"); }
    // The answer of any status; fails only when none arrives.
    static engine::Task<engine::http::HttpResponse> Send(engine::http::HttpRequest request);
    // The answer read as T; a status that is not a success fails with its status and body.
    template <class T>
    static engine::Task<T> SendForJson(engine::http::HttpRequest request) {
        return engine::http::HttpClient::Shared().SendForJson<T>(std::move(request));
    }
    // UTF-8 JSON of the record with null members left out.
    template <class T>
    static void SetBody(engine::http::HttpRequest& request, const T& body) {
        request.SetJsonBody(engine::ToJson(body),
                            engine::JsonWriteOptions{.indented = false, .writeNulls = false});
    }
};

}  // namespace Pelorin
