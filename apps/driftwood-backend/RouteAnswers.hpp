#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "AccountStore.hpp"

namespace driftwood_backend {

void Answer(httplib::Response& response, int status, const nlohmann::json& body);
// A JSON answer {"error": why} with that status.
void Refuse(httplib::Response& response, int status, std::string_view why);
std::string BearerToken(const httplib::Request& request);
// The user of the request's access token; nothing (answered 401) without a valid one.
std::optional<std::string> AccessUser(AccountStore& store, const httplib::Request& request,
                                      httplib::Response& response);
// True when "X-Project-Id" names this backend's project; answered 403 otherwise.
bool ProjectChecked(const httplib::Request& request, httplib::Response& response);

}  // namespace driftwood_backend
