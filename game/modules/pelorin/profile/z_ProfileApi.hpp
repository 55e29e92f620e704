/*
 * Declares the profile calls as coroutines on top of z_BaseApi.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/api/z_BaseApi.hpp"
#include "game/modules/pelorin/profile/ProfileRecords.hpp"

namespace Pelorin::Profile {

class z_ProfileApi : public z_BaseApi {
public:
    explicit z_ProfileApi(std::string baseUrl) : z_BaseApi(std::move(baseUrl), true) {}

    // Arguments are taken by value so that the coroutine owns them while it is suspended; the API
    // object itself must outlive the returned task.
    engine::Task<GetProfileResponse> Get(std::string userId) const;
    // Sends only the members given.
    engine::Task<GetProfileResponse> Set(std::optional<std::string> name,
                                         std::optional<std::string> avatarUrl) const;
};

}  // namespace Pelorin::Profile
