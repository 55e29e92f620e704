#include "game/modules/pelorin/auth/z_AuthApi.hpp"

#include <stdexcept>

#include "engine/core/App.hpp"
#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"

namespace Pelorin::Auth {

using engine::http::HttpMethod;
using engine::http::HttpRequest;

HttpRequest z_AuthApi::CreateRequest(HttpMethod method, const std::string& path) const {
    HttpRequest request(method, baseUrl + path);
    if (IsApiPath(path)) {
        const z_LoginAccount* account = z_AuthService::CurrentAccountOf(z_Pelorin::Instance());
        if (!account) throw std::runtime_error("No current account to send " + path + " with");
        request.SetHeader("Authorization",
                          "Bearer " + (account->refreshToken ? account->refreshToken->token : std::string()));
    }
    return request;
}

std::string z_AuthApi::DeviceName() {
    return engine::App::Current().application().deviceName;
}

engine::Task<std::string> z_AuthApi::Register() const {
    HttpRequest request = CreateRequest(HttpMethod::Post, "/public/register");
    const RegisterResponse answer = co_await SendForJson<RegisterResponse>(std::move(request));
    co_return answer.deviceToken;
}

engine::Task<LoginResponse> z_AuthApi::LoginWithDeviceToken(std::string deviceToken) const {
    HttpRequest request = CreateRequest(HttpMethod::Post, "/public/login/device-token");
    SetBody(request, LoginWithDeviceTokenRequest{std::move(deviceToken), DeviceName()});
    co_return co_await SendForJson<LoginResponse>(std::move(request));
}

engine::Task<LoginResponse> z_AuthApi::LoginWithRecoveryCode(std::string recoveryCode) const {
    HttpRequest request = CreateRequest(HttpMethod::Post, "/public/login/recovery-code");
    SetBody(request, LoginWithRecoveryCodeRequest{std::move(recoveryCode), DeviceName()});
    co_return co_await SendForJson<LoginResponse>(std::move(request));
}

engine::Task<JwtTokenResponse> z_AuthApi::GetNewAccessToken() const {
    co_return co_await SendForJson<JwtTokenResponse>(
        CreateRequest(HttpMethod::Get, "/api/request-access-token"));
}

engine::Task<JwtTokenResponse> z_AuthApi::GetNewAccessToken(std::string refreshTokenOverride) const {
    HttpRequest request(HttpMethod::Get, baseUrl + "/api/request-access-token");
    request.SetHeader("Authorization", "Bearer " + refreshTokenOverride);
    co_return co_await SendForJson<JwtTokenResponse>(std::move(request));
}

engine::Task<std::string> z_AuthApi::GetRecoveryCode() const {
    const RecoveryCodeResponse answer =
        co_await SendForJson<RecoveryCodeResponse>(CreateRequest(HttpMethod::Get, "/api/recovery-code"));
    co_return answer.recoveryCode.value_or("");
}

engine::Task<std::string> z_AuthApi::ResetRecoveryCode() const {
    const RecoveryCodeResponse answer =
        co_await SendForJson<RecoveryCodeResponse>(CreateRequest(HttpMethod::Delete, "/api/recovery-code"));
    co_return answer.recoveryCode.value_or("");
}

}  // namespace Pelorin::Auth
