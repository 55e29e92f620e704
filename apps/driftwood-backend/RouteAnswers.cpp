/*
 * Turns handler outcomes into JSON answers and checks the headers that several routes share.
 * Refuse goes through Answer, so refusals and results leave with the same content type. AccessUser
 * and ProjectChecked write the refusal themselves, so a caller that gets nothing or false must
 * return without answering again.
 */
#include "RouteAnswers.hpp"

#include "Routes.hpp"

namespace driftwood_backend {

void Answer(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    // The dump throws on text that is not valid UTF-8, so strings put into a body must be UTF-8.
    response.set_content(body.dump(), "application/json; charset=UTF-8");
}

void Refuse(httplib::Response& response, int status, std::string_view why) {
    Answer(response, status, nlohmann::json{{"error", why}});
}

std::string BearerToken(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view kBearer = "Bearer ";
    return header.starts_with(kBearer) ? header.substr(kBearer.size()) : std::string();
}

std::optional<std::string> AccessUser(AccountStore& store, const httplib::Request& request,
                                      httplib::Response& response) {
    std::optional<std::string> user = store.UserOfToken(BearerToken(request), TokenKind::Access);
    if (!user) Refuse(response, 401, "the access token is not valid");
    return user;
}

bool ProjectChecked(const httplib::Request& request, httplib::Response& response) {
    if (request.get_header_value("X-Project-Id") == kProjectId) return true;
    Refuse(response, 403, "unknown project");
    return false;
}

}  // namespace driftwood_backend
