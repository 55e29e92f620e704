/*
 * Builds the two profile requests, both answered with a GetProfileResponse. Get names the player
 * in the path, while Set puts only the name and avatar in its PATCH body and passes no player id.
 */
#include "game/modules/pelorin/profile/z_ProfileApi.hpp"

#include "engine/core/Log.hpp"

namespace Pelorin::Profile {

engine::Task<GetProfileResponse> z_ProfileApi::Get(std::string userId) const {
    co_return co_await SendForJson<GetProfileResponse>(
        CreateRequest(engine::http::HttpMethod::Get, "/api/get/" + userId));
}

engine::Task<GetProfileResponse> z_ProfileApi::Set(std::optional<std::string> name,
                                                   std::optional<std::string> avatarUrl) const {
    engine::LogInfo("Sending request to server to set profile");
    engine::http::HttpRequest request = CreateRequest(engine::http::HttpMethod::Patch, "/api/set");
    // The body is filled before the request is moved into the send.
    SetBody(request, SetProfileRequest{std::move(name), std::move(avatarUrl)});
    co_return co_await SendForJson<GetProfileResponse>(std::move(request));
}

}  // namespace Pelorin::Profile
