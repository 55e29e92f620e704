#include "game/modules/pelorin/auth/z_AuthState.hpp"

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Base64.hpp"
#include "engine/storage/DeviceFolder.hpp"
#include "engine/storage/Encryption.hpp"
#include "engine/storage/EncryptionKeyFile.hpp"

namespace Pelorin::Auth {
namespace {

constexpr std::string_view kSealedMark = "sealed:";

std::optional<engine::EncryptionKey> AccountsKey() {
    std::string error;
    const std::string& data = engine::App::Current().application().persistentDataPath;
    std::optional<engine::EncryptionKey> key =
        engine::LoadOrCreateKeyFile(engine::DeviceFolderOf(data) / "Accounts.key", &error);
    if (!key) engine::LogError("The accounts' key cannot be used: " + error);
    return key;
}

// Throws when the text cannot be sealed: a credential is never written in clear.
std::string Seal(const engine::EncryptionKey& key, const std::string& text) {
    if (text.empty()) return text;
    std::string error;
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    const std::optional<std::vector<uint8_t>> sealed = engine::EncryptData(key, bytes, &error);
    if (!sealed) throw std::runtime_error("Cannot seal an account credential: " + error);
    return std::string(kSealedMark) + engine::Base64Encode(*sealed);
}

// The plain text; empty when a sealed text does not open.
std::string Open(const std::optional<engine::EncryptionKey>& key, const std::string& text, bool& dropped) {
    if (!text.starts_with(kSealedMark)) return text;
    const std::optional<std::vector<uint8_t>> sealed = engine::Base64Decode(text.substr(kSealedMark.size()));
    std::optional<std::vector<uint8_t>> plain;
    if (key && sealed) plain = engine::DecryptData(*key, *sealed);
    if (!plain) {
        dropped = true;
        return {};
    }
    return std::string(plain->begin(), plain->end());
}

}  // namespace

z_FileSystem z_AuthState::fileSystem() const {
    return _fileSystem ? *_fileSystem : z_FileSystemManager::Required().GetGameFileSystem();
}

z_AuthStateData z_AuthState::Sealed() const {
    const std::optional<engine::EncryptionKey> key = AccountsKey();
    if (!key) throw std::runtime_error("The accounts are not written without their key");
    z_AuthStateData sealed = *data;
    for (z_LoginAccount& account : sealed.accounts) {
        account.deviceToken = Seal(*key, account.deviceToken);
        if (account.refreshToken) account.refreshToken->token = Seal(*key, account.refreshToken->token);
    }
    return sealed;
}

void z_AuthState::Open() {
    const std::optional<engine::EncryptionKey> key = AccountsKey();
    bool dropped = false;
    for (z_LoginAccount& account : data->accounts) {
        account.deviceToken = Auth::Open(key, account.deviceToken, dropped);
        if (account.refreshToken)
            account.refreshToken->token = Auth::Open(key, account.refreshToken->token, dropped);
    }
    if (dropped)
        engine::LogWarning(
            "Account credentials that no longer open (their key is lost) were dropped: "
            "those accounts sign in again");
}

engine::Task<> z_AuthState::SaveAsync() {
    if (!data) co_return;
    std::optional<z_AuthStateData> sealed;
    try {
        sealed = Sealed();
    } catch (const std::exception& failure) {
        engine::LogException(failure);
    }
    if (sealed) co_await fileSystem().SaveAsync(filename(), std::move(*sealed));
}

void z_AuthState::SaveSync() {
    if (!data) return;
    try {
        fileSystem().SaveSync(filename(), Sealed());
    } catch (const std::exception& failure) {
        engine::LogException(failure);
    }
}

engine::Task<> z_AuthState::LoadAsync() {
    co_await z_BaseServiceState::LoadAsync();
    currentIndex_.reset();
    Open();
}

z_LoginAccount* z_AuthState::currentAccount() {
    if (!data) return nullptr;
    std::vector<z_LoginAccount>& accounts = data->accounts;
    if (currentIndex_ && *currentIndex_ < accounts.size()) return &accounts[*currentIndex_];
    for (size_t i = 0; i < accounts.size(); ++i)
        if (accounts[i].active) {
            currentIndex_ = i;
            return &accounts[i];
        }
    return nullptr;
}

void z_AuthState::SetCurrentAccount(z_LoginAccount value) {
    if (!data) data.emplace();
    std::vector<z_LoginAccount>& accounts = data->accounts;
    for (z_LoginAccount& account : accounts) account.active = false;
    z_LoginAccount chosen = std::move(value);
    for (auto it = accounts.begin(); it != accounts.end(); ++it) {
        if (it->playerId != chosen.playerId) continue;
        z_LoginAccount found = std::move(*it);
        found.deviceToken = chosen.deviceToken;
        found.refreshToken = chosen.refreshToken;
        found.accessToken = chosen.accessToken;
        chosen = std::move(found);
        accounts.erase(it);
        break;
    }
    chosen.active = true;
    accounts.insert(accounts.begin(), std::move(chosen));
    currentIndex_ = 0;
    SaveAsync().Forget();
}

}  // namespace Pelorin::Auth
