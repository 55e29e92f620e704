/*
 * Mounts the login, profile and picture endpoints on the HTTP server and hands the rest to the
 * storage, report and variable mounts. A request passes from its route lambda into a handler,
 * which checks the token and, where needed, the project, then the input, and calls the account
 * store last. Each check that fails has already written its refusal, so the handler just returns.
 * The handlers share one Backend by reference, which must outlive the server. An exception that
 * leaves a handler ends in one place, as a logged message and a plain 500.
 */
#include "Routes.hpp"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "ImageKind.hpp"
#include "ImageResize.hpp"
#include "ReportRoutes.hpp"
#include "RouteAnswers.hpp"
#include "StorageRoutes.hpp"

namespace driftwood_backend {
namespace {

using nlohmann::json;

// The form of a picture id, used both for the picture route and for avatar addresses. The ids that
// StoreImage returns must match it, or the address Upload answers would reach no route and could
// not become an avatar. Upper-case digits do not match.
constexpr std::string_view kIdPattern = "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}";

json TokenJson(const IssuedToken& token) {
    return json{{"token", token.token}, {"expiresIn", token.expiresIn}};
}

json LoginJson(const IssuedLogin& login) {
    return json{{"userId", login.userId},
                {"refreshToken", TokenJson(login.refreshToken)},
                {"accessToken", TokenJson(login.accessToken)}};
}

// Keeps the member in the answer with the value null, so a profile answer has both its members
// even when nothing is set.
json Nullable(const std::optional<std::string>& text) {
    return text ? json(*text) : json(nullptr);
}

// The JSON object of the body; nothing (answered) when it is too large or not an object.
std::optional<json> JsonBody(const httplib::Request& request, httplib::Response& response) {
    if (request.body.size() > kMaxJsonBody) {
        Refuse(response, 413, "the body is too large");
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON gives a discarded value instead of a throw. That
    // value is not an object either, so one test refuses broken text, arrays and bare numbers
    // alike.
    json body = json::parse(request.body, nullptr, false);
    if (!body.is_object()) {
        Refuse(response, 400, "the body is not a JSON object");
        return std::nullopt;
    }
    return body;
}

// A string member, absent when missing or null; false (answered) when it is something else.
bool OptionalText(const json& body, const char* name, std::optional<std::string>& text,
                  httplib::Response& response) {
    // Missing and null both return true and leave the text unset, so a caller cannot tell them
    // apart. A false return means the 400 is already written.
    const auto member = body.find(name);
    if (member == body.end() || member->is_null()) return true;
    if (!member->is_string()) {
        Refuse(response, 400, std::string(name) + " is not a string");
        return false;
    }
    text = member->get<std::string>();
    return true;
}

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 are the ones that start a
// character. "Zoë" is the four bytes 5a 6f c3 ab; ab is a continuation byte, so the count is 3.
size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xc0) != 0x80) ++count;
    return count;
}

// Refuses control characters, then measures the length in code points rather than bytes, so 20
// accented letters pass although they take 40 bytes. The name comes from parsed JSON, and the
// parser rejects malformed UTF-8, so the count can rely on well-formed text.
bool IsCleanName(std::string_view name) {
    for (const char byte : name)
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) return false;
    const size_t length = CodePoints(name);
    return length >= 3 && length <= 20;
}

// Its route lambdas capture a bare this, so the object must stay alive and in place while the
// server can still serve a request. MountRoutes sees to that through a shared pointer.
class Handlers {
public:
    explicit Handlers(Backend& backend) : backend_(backend) {}

    void Mount(httplib::Server& server) {
        server.Get("/entry", [this](const auto& request, auto& response) { Entry(request, response); });
        server.Get("/auth/ping", [](const auto&, auto& response) { Answer(response, 200, json::object()); });
        server.Post("/auth/public/register", [this](const auto& q, auto& r) { Register(q, r); });
        // The two code logins differ only in the JSON member they read and the store method they
        // call, so both are passed to CodeLogin as arguments.
        server.Post("/auth/public/login/device-token", [this](const auto& q, auto& r) {
            CodeLogin(q, r, "deviceToken", &AccountStore::LoginWithDeviceToken);
        });
        server.Post("/auth/public/login/recovery-code", [this](const auto& q, auto& r) {
            CodeLogin(q, r, "recoveryCode", &AccountStore::LoginWithRecoveryCode);
        });
        server.Get("/auth/api/request-access-token", [this](const auto& q, auto& r) { AccessToken(q, r); });
        // Codes are kept only as their hash: the code is shown once, when it is made.
        server.Get("/auth/api/recovery-code", [this](const auto& q, auto& r) {
            if (RefreshUser(q, r)) Answer(r, 200, json{{"recoveryCode", nullptr}});
        });
        server.Delete("/auth/api/recovery-code", [this](const auto& q, auto& r) {
            if (const auto user = RefreshUser(q, r))
                Answer(r, 200, json{{"recoveryCode", backend_.store.ResetRecoveryCode(*user)}});
        });
        server.Get("/profile/api/get/(.*)", [this](const auto& q, auto& r) { GetProfile(q, r); });
        server.Patch("/profile/api/set", [this](const auto& q, auto& r) { SetProfile(q, r); });
        server.Put("/upload/api/image", [this](const auto& q, auto& r) { Upload(q, r); });
        server.Get("/image/(" + std::string(kIdPattern) + ")",
                   [this](const auto& q, auto& r) { Image(q, r); });
        // The groups are numbered by their opening bracket: 1 is the optional "fit-in/", 2 the
        // width, 3 the height, 4 the optional "smart/", which ResizedImage ignores, and 5 the
        // source address. For "/image/unsafe/fit-in/200x100/filters:fill(white)/" and an address,
        // group 1 matches, the sides are 200 and 100, and group 4 is unmatched. A new group must
        // not shift these numbers.
        server.Get(R"(/image/unsafe/(fit-in/)?([0-9]{1,4})x([0-9]{1,4})/(smart/)?filters:fill\(white\)/(.+))",
                   [this](const auto& q, auto& r) { ResizedImage(q, r); });
        MountStorageRoutes(server, backend_);
        MountReportRoutes(server, backend_);
        MountVariableRoutes(server, backend_);
    }

private:
    void Entry(const httplib::Request&, httplib::Response& response) {
        // The paths are appended directly, which is why publicUrl must have no trailing slash.
        const std::string& url = backend_.publicUrl;
        Answer(response, 200,
               json{{"http",
                     {{"keepAlive", true},
                      {"connectTimeout", 20},
                      {"requestTimeout", 20},
                      {"maxConnectionPerServer", 10}}},
                    {"hosts",
                     {{"auth", url + "/auth"},
                      {"profile", url + "/profile"},
                      {"storage", url + "/storage"},
                      {"image", url + "/image"},
                      {"upload", url + "/upload"}}}});
    }

    void Register(const httplib::Request& request, httplib::Response& response) {
        if (!backend_.registrations.Allows(request.remote_addr))
            return Refuse(response, 429, "too many registrations from this address");
        // Every registration let through counts, before the store is called, so one that fails in
        // the store has used up its place too.
        backend_.registrations.Count(request.remote_addr);
        Answer(response, 200, json{{"deviceToken", backend_.store.Register()}});
    }

    // Looks the code up with the given store method. Unlike Register, it counts failures only, so
    // a player who logs in often with a good code is not held back by this limit.
    void CodeLogin(const httplib::Request& request, httplib::Response& response, const char* member,
                   std::optional<IssuedLogin> (AccountStore::*login)(const std::string&)) {
        if (!backend_.failedCodeLogins.Allows(request.remote_addr))
            return Refuse(response, 429, "too many failed logins from this address");
        const std::optional<json> body = JsonBody(request, response);
        if (!body) return;
        std::optional<std::string> code;
        if (!OptionalText(*body, member, code, response)) return;
        // A missing or null code skips the store and is treated as an unknown one: it answers 401
        // and counts as a failed login. A body that is no object, or a code of another type, has
        // returned earlier with its own refusal and is not counted.
        const std::optional<IssuedLogin> issued = code ? (backend_.store.*login)(*code) : std::nullopt;
        if (!issued) {
            backend_.failedCodeLogins.Count(request.remote_addr);
            return Refuse(response, 401, "unknown code");
        }
        Answer(response, 200, LoginJson(*issued));
    }

    // The user of the request's refresh token; nothing (answered 403) without a valid one.
    std::optional<std::string> RefreshUser(const httplib::Request& request, httplib::Response& response) {
        std::optional<std::string> user =
            backend_.store.UserOfToken(BearerToken(request), TokenKind::Refresh);
        if (!user) Refuse(response, 403, "the refresh token is not valid");
        return user;
    }

    std::optional<std::string> AccessUser(const httplib::Request& request, httplib::Response& response) {
        // The namespace must be spelled out: inside the class the member of the same name hides
        // the shared function.
        return driftwood_backend::AccessUser(backend_.store, request, response);
    }

    void AccessToken(const httplib::Request& request, httplib::Response& response) {
        // The refresh token is read from the same "Authorization" header that carries the access
        // token on other routes.
        if (const auto user = RefreshUser(request, response))
            Answer(response, 200, TokenJson(backend_.store.IssueAccessToken(*user)));
    }

    void GetProfile(const httplib::Request& request, httplib::Response& response) {
        const auto user = AccessUser(request, response);
        // The order matters: the project is looked at only once the user is known, so a request
        // failing both checks keeps its 401 instead of having it overwritten by a 403.
        if (!user || !ProjectChecked(request, response)) return;
        // The id in the path must be the token's own user, so this route serves nobody else's
        // profile.
        if (request.matches[1] != *user) return Refuse(response, 403, "another user's profile");
        const std::optional<Profile> profile = backend_.store.GetProfile(*user);
        if (!profile) return Refuse(response, 404, "no such user");
        Answer(response, 200,
               json{{"name", Nullable(profile->name)}, {"avatarUrl", Nullable(profile->avatarUrl)}});
    }

    void SetProfile(const httplib::Request& request, httplib::Response& response) {
        const auto user = AccessUser(request, response);
        if (!user || !ProjectChecked(request, response)) return;
        const std::optional<json> body = JsonBody(request, response);
        if (!body) return;
        Profile change;
        // Both members are read and checked before the store is called, so a good name sent with a
        // bad avatar address changes nothing.
        if (!OptionalText(*body, "name", change.name, response) ||
            !OptionalText(*body, "avatarUrl", change.avatarUrl, response))
            return;
        if (change.name && !IsCleanName(*change.name))
            return Refuse(response, 400, "a name has 3 to 20 characters");
        if (change.avatarUrl && !IsOwnImageAddress(*change.avatarUrl))
            return Refuse(response, 400, "the avatar is not a picture of this backend");
        const Profile profile = backend_.store.SetProfile(*user, change);
        Answer(response, 200,
               json{{"name", Nullable(profile.name)}, {"avatarUrl", Nullable(profile.avatarUrl)}});
    }

    // True only for publicUrl, "/image/" and then exactly one picture id. The whole remainder has
    // to match, so a longer path or a query after the id fails. ResizedImage depends on this when
    // it cuts the prefix off and uses the rest as the id.
    bool IsOwnImageAddress(const std::string& address) const {
        const std::string prefix = backend_.publicUrl + "/image/";
        if (!address.starts_with(prefix)) return false;
        // Built on the first call and shared by later ones, since compiling a std::regex is
        // costly.
        static const std::regex kId{std::string(kIdPattern)};
        return std::regex_match(address.substr(prefix.size()), kId);
    }

    void Upload(const httplib::Request& request, httplib::Response& response) {
        const auto user = AccessUser(request, response);
        if (!user) return;
        if (!request.has_file("file")) return Refuse(response, 400, "no file part named file");
        const httplib::MultipartFormData file = request.get_file_value("file");
        if (file.content.size() > kMaxPicture) return Refuse(response, 413, "a picture has at most 4 MiB");
        // The type is found from the bytes alone; the name and content type sent with the part are
        // not used. It is stored with the picture, and Image later answers with it.
        const std::optional<std::string> type = ImageContentType(file.content);
        if (!type) return Refuse(response, 415, "only PNG and JPEG pictures");
        const std::string id = backend_.store.StoreImage(*user, StoredImage{*type, file.content});
        Answer(response, 200, json{{"url", backend_.publicUrl + "/image/" + id}});
    }

    void Image(const httplib::Request& request, httplib::Response& response) {
        const std::optional<StoredImage> image = backend_.store.GetImage(request.matches[1]);
        if (!image) return Refuse(response, 404, "no such picture");
        response.set_content(image->bytes, image->contentType);
    }

    // Only pictures stored here are resized: another address is never fetched.
    void ResizedImage(const httplib::Request& request, httplib::Response& response) {
        // The route allows one to four digits, so std::stoi finds a number and cannot overflow.
        // Zero, and sides up to 9999, still get this far and are refused by the range test below.
        const int width = std::stoi(request.matches[2]);
        const int height = std::stoi(request.matches[3]);
        if (width < 1 || height < 1 || width > kMaxResizedSide || height > kMaxResizedSide)
            return Refuse(response, 400, "a side has 1 to 2048 pixels");
        const std::string source = request.matches[5];
        if (!IsOwnImageAddress(source)) return Refuse(response, 404, "not a picture of this backend");
        const std::string prefix = backend_.publicUrl + "/image/";
        // The source was matched against the prefix and an id above, so what remains after the cut
        // is the id by itself.
        const std::optional<StoredImage> image = backend_.store.GetImage(source.substr(prefix.size()));
        if (!image) return Refuse(response, 404, "no such picture");
        // The last argument tells whether "fit-in/" was in the path. The answer is a PNG even when
        // the stored picture is a JPEG.
        const std::optional<std::string> png =
            ResizedPng(image->bytes, width, height, request.matches[1].matched);
        if (!png) return Refuse(response, 415, "the picture cannot be read");
        response.set_content(*png, "image/png");
    }

    Backend& backend_;
};

}  // namespace

void MountRoutes(httplib::Server& server, Backend& backend) {
    // The handlers live as long as the server's routes.
    auto handlers = std::make_shared<Handlers>(backend);
    handlers->Mount(server);
    // This limit holds for every route, and the handlers apply their smaller ones once the body is
    // read. The extra 64 KiB leaves room for the multipart boundaries and form fields around a
    // file; with kMaxFile alone, a file of the largest size would be turned away before the
    // storage upload could see it.
    server.set_payload_max_length(StorageStore::kMaxFile + 64 * 1024);
    // The captured pointer is what keeps the handlers alive, because the route lambdas hold a bare
    // this. Dropping the capture would leave them pointing at a destroyed object once MountRoutes
    // returns.
    server.set_exception_handler([handlers](const auto&, auto& response, std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            std::cerr << "driftwood-backend: " << error.what() << std::endl;
        } catch (...) {
            std::cerr << "driftwood-backend: an unknown failure" << std::endl;
        }
        // The client gets a fixed text; the message of the exception goes to the error stream
        // only.
        Refuse(response, 500, "internal error");
    });
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        std::cout << request.method << " " << request.path << " " << response.status << std::endl;
    });
}

}  // namespace driftwood_backend
