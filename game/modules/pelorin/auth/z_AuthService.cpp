#include "game/modules/pelorin/auth/z_AuthService.hpp"

#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/http/HttpRequestError.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"
#include "game/modules/pelorin/profile/z_ProfileService.hpp"
#include "game/modules/pelorin/storage/z_StorageService.hpp"
#include "game/modules/pelorin/windows/ui_SelectLoginAccountWindow.hpp"
#include "game/modules/z_TaskExtension.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"

namespace Pelorin::Auth {
namespace {

constexpr int64_t kOfflineTokenLifetime = 2147483647;
constexpr float kTokenCheckSeconds = 30.0f;

// A version-4 identifier from the system's random source (not the seeded game generator, so two
// devices never share one), in its 36-character lower-case text.
std::string NewGuid() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string text;
    for (int i = 0; i < 32; ++i) {
        int digit = static_cast<int>(source() & 0xf);
        if (i == 12) digit = 4;
        if (i == 16) digit = 8 + (digit & 3);
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        text += kDigits[digit];
    }
    return text;
}

}  // namespace

z_LoginAccount* z_AuthService::CurrentAccountOf(const z_Pelorin* client) {
    if (!client || !client->auth || !client->auth->state) return nullptr;
    return client->auth->state->currentAccount();
}

engine::Task<> z_AuthService::Init() {
    ++start_;
    api = std::make_unique<z_AuthApi>(baseUrl);
    co_await StartLoginFlow();
    const z_LoginAccount* account = state->currentAccount();
    if (!account) throw std::runtime_error("The sign-in ended without a current account");
    const std::string folder = account->playerFolderName();
    MoveFormerPlayerFolder(folder);
    z_FileSystemManager::Required().SetPlayerFolder(folder);
}

void z_AuthService::MoveFormerPlayerFolder(const std::string& playerFolderName) const {
    if (formerPlayerFolder.empty()) return;
    const std::filesystem::path game(z_FileSystemManager::Required().GetGameFileSystem().workingDirectory());
    std::error_code error;
    if (!std::filesystem::is_directory(game / formerPlayerFolder, error) ||
        std::filesystem::exists(game / playerFolderName, error))
        return;
    engine::LogInfo("Moving the player folder " + formerPlayerFolder + " to " + playerFolderName);
    z_FileSystemManager::Required().RenamePlayerFolder(formerPlayerFolder, playerFolderName);
}

void z_AuthService::SetOnline(bool online) {
    if (z_Pelorin* client = z_Pelorin::Instance()) client->isOnline.SetValue(online);
}

engine::Task<> z_AuthService::ShowCannotLoginPopups() {
    SetOnline(false);
    ui_WindowManager* windows = ui_WindowManager::Instance();
    if (!windows) co_return;
    co_await z_TaskExtension::IgnoreErrors(windows->ShowPopupMessage(canNotLoginPopupSettings));
    co_await z_TaskExtension::IgnoreErrors(windows->ShowPopupMessage(offlinePopupSettings));
}

engine::Task<> z_AuthService::StartLoginFlow() {
    if (!state->currentAccount()) state->SetCurrentAccount(CreateOfflineAccount());
    z_LoginAccount& account = *state->currentAccount();
    if (!account.isRegistered) {
        const std::string offlineFolder = account.playerFolderName();
        if (!co_await z_TaskExtension::IgnoreErrors(RegisterAccount(account))) {
            co_await ShowCannotLoginPopups();
            co_return;
        }
        z_FileSystemManager::Required().RenamePlayerFolder(offlineFolder, account.playerFolderName());
    }
    if (co_await z_TaskExtension::IgnoreErrors(TryAutoLoginToAccount(*state->currentAccount()))) {
        SetOnline(true);
        co_return;
    }
    co_await ShowCannotLoginPopups();
}

z_LoginAccount z_AuthService::CreateOfflineAccount() const {
    z_LoginAccount account;
    account.playerId = NewGuid();
    account.playerName = "Player " + std::to_string(engine::SharedRandom().Range(0, 1000));
    account.isRegistered = false;
    account.refreshToken = z_JwtToken::Make("", kOfflineTokenLifetime);
    account.accessToken = z_JwtToken::Make("", kOfflineTokenLifetime);
    return account;
}

void z_AuthService::CreateOfflineAccountAndAddToList() {
    if (!state->data) state->data.emplace();
    state->data->accounts.push_back(CreateOfflineAccount());
    state->SaveSync();
}

void z_AuthService::DeleteAccountFromDevice(const std::string& playerId) {
    if (!state->data) return;
    const z_LoginAccount* current = state->currentAccount();
    if (current && current->playerId == playerId) {
        engine::LogError("The signed-in account is not deleted from the device", this);
        return;
    }
    const auto removed = std::erase_if(
        state->data->accounts, [&](const z_LoginAccount& account) { return account.playerId == playerId; });
    state->SaveSync();
    if (removed > 0) DeletePlayerFolder("player_" + playerId);
}

void z_AuthService::DeletePlayerFolder(const std::string& playerFolderName) {
    // Ids come from the backend and the state file: only a plain folder name is deleted.
    if (!z_FileSystemManager::IsValidFolderName(playerFolderName)) {
        engine::LogError("Not deleted: '" + playerFolderName + "' is no player folder name");
        return;
    }
    const std::filesystem::path game(z_FileSystemManager::Required().GetGameFileSystem().workingDirectory());
    std::error_code error;
    std::filesystem::remove_all(game / playerFolderName, error);
    if (error)
        engine::LogError("The player folder " + playerFolderName + " was not deleted: " + error.message());
}

engine::Task<> z_AuthService::WaitForStorageSync() {
    const z_Pelorin* client = z_Pelorin::Instance();
    if (!client || !client->storage) co_return;
    const engine::Ref<Storage::z_StorageService> storage = client->storage;
    engine::Wait synced = engine::WaitUntil(
        [storage] { return !storage || (!storage->isSyncing() && !storage->isSyncRequested()); });
    co_await synced;
}

engine::Task<> z_AuthService::StartChangeAccountFlow() {
    const engine::Ref<z_AuthService> self(*this);
    ui_WindowManager* windows = ui_WindowManager::Instance();
    ui_SelectLoginAccountWindow* window =
        windows ? windows->CreateWindow<ui_SelectLoginAccountWindow>() : nullptr;
    if (!window) co_return;
    const std::optional<z_LoginAccount> chosen = co_await window->ShowAndWaitResult();
    if (!self || !chosen) co_return;
    engine::LogInfo("Changing the account to " + chosen->playerId);
    // The stores keep what this account played in its own folder, and the sync that saving asks
    // for ends with this account's tokens before the next account's are used.
    Torvane::z_SaveStore::SaveDataAll();
    co_await WaitForStorageSync();
    if (!self) co_return;
    self->state->SetCurrentAccount(*chosen);
    // On disk before the client starts again and reads it.
    self->state->SaveSync();
    if (ui_WindowManager* manager = ui_WindowManager::Instance())
        co_await z_TaskExtension::IgnoreErrors(
            manager->ShowPopupMessage(self->accountWasChangedPopupSettings));
    if (!self) co_return;
    if (self->firstSceneName.empty()) {
        engine::LogError("No first scene to load after the account change", self.get());
        co_return;
    }
    engine::App::Current().scenes().LoadScene(self->firstSceneName);
}

engine::Task<bool> z_AuthService::RegisterAccount(z_LoginAccount& account) {
    const std::string deviceToken = co_await api->Register();
    const LoginResponse answer = co_await api->LoginWithDeviceToken(deviceToken);
    account.playerId = answer.userId;
    account.deviceToken = deviceToken;
    account.refreshToken = answer.refreshToken.ToJwtToken();
    account.accessToken = answer.accessToken.ToJwtToken();
    account.isRegistered = true;
    co_return true;
}

engine::Task<LoginToAccountResult> z_AuthService::TryLoginToAccount(z_LoginAccount& account) {
    std::exception_ptr failure;
    try {
        if (!account.refreshToken) throw std::runtime_error("The account has no refresh token");
        const JwtTokenResponse answer = co_await api->GetNewAccessToken(account.refreshToken->token);
        account.accessToken = answer.ToJwtToken();
        co_return LoginToAccountResult::Success;
    } catch (const engine::http::HttpRequestError& error) {
        if (error.kind() == engine::http::HttpFailureKind::HttpStatus && error.status() == 403)
            co_return LoginToAccountResult::FailRefreshTokenIsInvalid;
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    engine::LogException(failure, this);
    co_return LoginToAccountResult::Fail;
}

engine::Task<bool> z_AuthService::TryAutoLoginToAccount(z_LoginAccount& account) {
    const LoginToAccountResult result = co_await TryLoginToAccount(account);
    if (result == LoginToAccountResult::Success) co_return true;
    if (result != LoginToAccountResult::FailRefreshTokenIsInvalid || account.deviceToken.empty())
        co_return false;
    const LoginResponse answer = co_await api->LoginWithDeviceToken(account.deviceToken);
    account.refreshToken = answer.refreshToken.ToJwtToken();
    account.accessToken = answer.accessToken.ToJwtToken();
    account.playerId = answer.userId;
    co_return true;
}

engine::Task<z_LoginAccount> z_AuthService::LoginWithRecoveryCode(std::string recoveryCode) {
    const LoginResponse answer = co_await api->LoginWithRecoveryCode(std::move(recoveryCode));
    z_LoginAccount account;
    account.playerId = answer.userId;
    account.refreshToken = answer.refreshToken.ToJwtToken();
    account.accessToken = answer.accessToken.ToJwtToken();
    account.isRegistered = true;
    account.playerName = "Player";
    co_return account;
}

void z_AuthService::OnInitializationComplete() {
    if (!isOnline()) return;
    UpdatePlayerInfo();
    state->SaveAsync().Forget();
    StartUpdateAccessToken().Forget();
}

void z_AuthService::UpdatePlayerInfo() {
    z_LoginAccount* account = state ? state->currentAccount() : nullptr;
    const z_Pelorin* client = z_Pelorin::Instance();
    if (!account || !client || !client->profile || !client->profile->state || !client->profile->state->data)
        return;
    const Profile::z_PlayerProfile& profile = client->profile->playerProfile();
    account->playerName = profile.name.value_or("");
    account->playerAvatarUrl = profile.avatarUrl;
}

bool z_AuthService::AccessTokenNeedsUpdate() const {
    const z_LoginAccount* account = state ? state->currentAccount() : nullptr;
    // At full precision: 70.5 s left is more than 70.
    return isOnline() && account &&
           account->accessToken.expiresAt - z_JwtToken::Clock::now() <=
               std::chrono::seconds(accessTokenMinExpireInToUpdate);
}

engine::Task<> z_AuthService::StartUpdateAccessToken() {
    const engine::Ref<z_AuthService> self(*this);
    // One loop per start: a new start of the client (an account change) ends this one.
    const int32_t start = start_;
    while (self && self->start_ == start) {
        if (self->AccessTokenNeedsUpdate()) {
            std::exception_ptr failure;
            try {
                const JwtTokenResponse answer = co_await self->api->GetNewAccessToken();
                if (self)
                    if (z_LoginAccount* account = self->state->currentAccount())
                        account->accessToken = answer.ToJwtToken();
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) engine::LogException(failure);
        }
        // Real time: a paused game keeps its token fresh.
        co_await engine::WaitForSecondsRealtime(kTokenCheckSeconds);
    }
}

engine::Task<bool> z_AuthService::CheckConnection() {
    co_return co_await z_TaskExtension::IgnoreErrors(api->Ping());
}

}  // namespace Pelorin::Auth
