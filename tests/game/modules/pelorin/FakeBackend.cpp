/*
 * Sets up an HTTP server that plays the sign-in, profile, recovery code, picture and upload
 * services for the tests. The constructor registers a hook that records requests, then the routes,
 * and starts the server last. Handlers run on the server's threads while a test reads from its
 * own, so the record and the recovery code are used under one mutex here, and the status switches
 * are atomics. Little is remembered between requests: only a recovery code reset changes what a
 * later request is answered.
 */
#include "tests/game/modules/pelorin/FakeBackend.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/render/ImageConversion.hpp"
#include "engine/render/Texture2D.hpp"

namespace pelorin_test {

using nlohmann::json;

namespace {

void Json(httplib::Response& response, const json& body, int status = 200) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

// The tokens are built from the user id, so "u-1" gets "refresh-u-1", and the route that renews
// access can recognise its own token by composing the same text.
json Login(const std::string& userId) {
    return json{{"userId", userId},
                {"refreshToken", {{"token", "refresh-" + userId}, {"expiresIn", 31536000}}},
                {"accessToken", {{"token", "access-" + userId}, {"expiresIn", 3600}}}};
}

}  // namespace

FakeBackend::FakeBackend() {
    httplib::Server& server = server_.server();
    // The hook runs after the route's handler and before the answer is written, so a test that has
    // seen the answer also finds the request recorded. Requests that match no route pass through
    // it too.
    server.set_post_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        SeenRequest seen{request.method,
                         request.path,
                         request.has_header("Authorization"),
                         request.get_header_value("Authorization"),
                         request.get_header_value("X-Project-Id"),
                         request.body,
                         {},
                         {}};
        if (request.has_file("file")) {
            seen.fileName = request.get_file_value("file").filename;
            seen.fileContentType = request.get_file_value("file").content_type;
        }
        // Taken only once the entry is built, so the lock is held just for the append.
        const std::lock_guard lock(mutex_);
        seen_.push_back(std::move(seen));
    });
    server.Get("/entry", [this](const auto&, auto& response) {
        // The address is asked for at request time, since the port is settled only when the server
        // starts. The hosts built from it lead the client's other services back to this same
        // server.
        const std::string base = url();
        json entry{{"http",
                    {{"keepAlive", true},
                     {"connectTimeout", 5},
                     {"requestTimeout", 5},
                     {"maxConnectionPerServer", 4}}}};
        if (entryHasHosts)
            entry["hosts"] = {{"auth", base + "/auth"},
                              {"profile", base + "/profile"},
                              {"storage", base + "/storage"},
                              {"image", base + "/image"},
                              {"upload", base + "/upload"}};
        Json(response, entry);
    });
    server.Get("/storage/api/version/latest/index", [](const auto&, auto& response) {
        Json(response, json{{"versionIndex", 0}});
    });
    server.Get("/auth/ping", [](const auto&, auto& response) { Json(response, json::object()); });
    server.Post("/auth/public/register", [](const auto&, auto& response) {
        Json(response, json{{"deviceToken", "device-1"}});
    });
    server.Post("/auth/public/login/device-token",
                [this](const auto&, auto& response) { Json(response, Login(userId)); });
    // Only the refresh token of the current `userId` is known. With "u-1" set, "Bearer
    // refresh-u-1" gets the status chosen by the test, while "Bearer refresh-u-code" gets 403.
    server.Get("/auth/api/request-access-token", [this](const httplib::Request& request, auto& response) {
        const bool known = request.get_header_value("Authorization") == "Bearer refresh-" + userId;
        Json(response, json{{"token", "access-again"}, {"expiresIn", 3600}},
             known ? refreshStatus.load() : 403);
    });
    server.Get("/profile/api/get/(.*)", [this](const auto&, auto& response) {
        json profile{{"avatarUrl", nullptr}};
        // Without the switch the field is left out altogether, which is not the same as an empty
        // name.
        if (answerName) profile["name"] = "Server Name";
        Json(response, profile, profileStatus);
    });
    server.Patch("/profile/api/set", [](const httplib::Request& request, auto& response) {
        // The answer repeats what was sent and nothing is stored, so a later profile request still
        // gets "Server Name".
        const json sent = json::parse(request.body);
        Json(response,
             json{{"name", sent.value("name", "Server Name")}, {"avatarUrl", sent.value("avatarUrl", "")}});
    });
    server.Get("/auth/api/recovery-code", [this](const auto&, auto& response) {
        const std::lock_guard lock(mutex_);
        // An empty code is sent as null, the form in which the client learns that there is none
        // yet.
        Json(response, json{{"recoveryCode", recoveryCode.empty() ? json(nullptr) : json(recoveryCode)}});
    });
    server.Delete("/auth/api/recovery-code", [this](const auto&, auto& response) {
        const std::lock_guard lock(mutex_);
        // The new code is stored as well as answered, so later fetches see it too.
        recoveryCode = resetRecoveryCode;
        Json(response, json{{"recoveryCode", recoveryCode}});
    });
    server.Post("/auth/public/login/recovery-code", [this](const httplib::Request& request, auto& response) {
        // Parsing without exceptions turns a malformed body into a value that is no object, so it
        // ends in the same 404 as a wrong code.
        const json sent = json::parse(request.body, nullptr, false);
        if (sent.is_object() && sent.value("recoveryCode", "") == knownRecoveryCode)
            Json(response, Login("u-code"));
        else
            Json(response, json{{"message", "wrong code"}}, 404);
    });
    // Made here, on the test's thread, which has the app that textures belong to.
    engine::Texture2D picture(4, 2, engine::TextureFormat::RGBA32, false);
    picture.Fill({200, 10, 10, 255});
    const std::vector<uint8_t> png = engine::EncodeToPNG(picture);
    server.Get("/pictures/(.*)",
               [png = std::string(png.begin(), png.end())](const httplib::Request& request, auto& response) {
                   if (request.matches[1] == "missing") {
                       response.status = 404;
                       return;
                   }
                   response.set_content(png, "image/png");
               });
    server.Put("/upload/api/image", [](const auto&, auto& response) {
        Json(response, json{{"url", "http://127.0.0.1/image/picture"}});
    });
    // Started after the last route is in place, so no request can meet a half-filled table.
    server_.Start();
}

// Returns a copy made under the lock, so the caller can walk through it while further requests are
// being recorded.
std::vector<SeenRequest> FakeBackend::Seen() const {
    const std::lock_guard lock(mutex_);
    return seen_;
}

std::vector<SeenRequest> FakeBackend::SeenAt(const std::string& path) const {
    std::vector<SeenRequest> found;
    // Matches by prefix, so a path also finds the longer ones below it, such as "/profile/api/get"
    // with a player's id behind it. Methods are not told apart.
    for (const SeenRequest& request : Seen())
        if (request.path.starts_with(path)) found.push_back(request);
    return found;
}

}  // namespace pelorin_test
