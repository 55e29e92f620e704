#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/serial/RecordFields.hpp"
#include "game/modules/pelorin/auth/z_JwtToken.hpp"

namespace Pelorin::Auth {

struct RegisterResponse {
    std::string deviceToken;
};
DRIFTWOOD_FIELDS(RegisterResponse, deviceToken)

struct LoginWithDeviceTokenRequest {
    std::string deviceToken;
    std::string deviceName;
};
DRIFTWOOD_FIELDS(LoginWithDeviceTokenRequest, deviceToken, deviceName)

struct LoginWithRecoveryCodeRequest {
    std::string recoveryCode;
    std::string deviceName;
};
DRIFTWOOD_FIELDS(LoginWithRecoveryCodeRequest, recoveryCode, deviceName)

struct JwtTokenResponse {
    std::string token;
    int64_t expiresIn = 0;

    z_JwtToken ToJwtToken() const { return z_JwtToken::Make(token, expiresIn); }
};
DRIFTWOOD_FIELDS(JwtTokenResponse, token, expiresIn)

struct LoginResponse {
    std::string userId;
    JwtTokenResponse refreshToken;
    JwtTokenResponse accessToken;
};
DRIFTWOOD_FIELDS(LoginResponse, userId, refreshToken, accessToken)

struct RecoveryCodeResponse {
    std::optional<std::string> recoveryCode;
};
DRIFTWOOD_FIELDS(RecoveryCodeResponse, recoveryCode)

enum class LoginToAccountResult { Success = 0, FailRefreshTokenIsInvalid = 1, Fail = 2 };

}  // namespace Pelorin::Auth
