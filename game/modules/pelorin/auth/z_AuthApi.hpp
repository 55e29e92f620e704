#pragma once

#include <string>

#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/api/z_BaseApi.hpp"
#include "game/modules/pelorin/auth/AuthWire.hpp"

namespace Pelorin::Auth {

// Requests of the accounts host: "/api/" paths carry the current account's refresh token and no
// other header.
class z_AuthApi : public z_BaseApi {
public:
    explicit z_AuthApi(std::string baseUrl) : z_BaseApi(std::move(baseUrl), false) {}

    engine::http::HttpRequest CreateRequest(engine::http::HttpMethod method,
                                            const std::string& path) const override;

    // The device token of a new account.
    engine::Task<std::string> Register() const;
    engine::Task<LoginResponse> LoginWithDeviceToken(std::string deviceToken) const;
    engine::Task<LoginResponse> LoginWithRecoveryCode(std::string recoveryCode) const;
    engine::Task<JwtTokenResponse> GetNewAccessToken() const;
    // With this refresh token instead of the current account's.
    engine::Task<JwtTokenResponse> GetNewAccessToken(std::string refreshTokenOverride) const;
    engine::Task<std::string> GetRecoveryCode() const;
    engine::Task<std::string> ResetRecoveryCode() const;

private:
    static std::string DeviceName();
};

}  // namespace Pelorin::Auth
