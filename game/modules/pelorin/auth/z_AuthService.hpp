#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/auth/AuthWire.hpp"
#include "game/modules/pelorin/auth/z_AuthApi.hpp"
#include "game/modules/pelorin/auth/z_AuthState.hpp"
#include "game/modules/pelorin/frame/z_BaseServiceState.hpp"
#include "game/ui/windowkit/z_PopupSettings.hpp"

namespace Pelorin {
class z_Pelorin;
}

namespace Pelorin::Auth {

// Signs the device's current account in without a name or password: registers an offline account,
// gets an access token with the refresh token (or logs in again with the device token), sets the
// online flag and chooses the player folder "player_<id>"; keeps the access token fresh.
class z_AuthService : public z_BaseServiceWithState<z_AuthState> {
public:
    std::unique_ptr<z_AuthApi> api;
    int64_t accessTokenMinExpireInToUpdate = 70;
    z_PopupSettings canNotLoginPopupSettings;
    z_PopupSettings offlinePopupSettings;
    z_PopupSettings accountWasChangedPopupSettings;
    // The boot's fixed player folder, moved once to the account's folder.
    std::string formerPlayerFolder = "Xxdafw6840";
    // The scene an account change loads in place of all others, so that everything starts again.
    std::string firstSceneName;

    // The client's current account; none without a client, a state or an account.
    static z_LoginAccount* CurrentAccountOf(const z_Pelorin* client);

    engine::Task<> Init() override;
    void OnInitializationComplete() override;
    std::unique_ptr<z_AuthState> CreateState() override { return std::make_unique<z_AuthState>(); }

    engine::Task<> StartLoginFlow();
    engine::Task<> StartUpdateAccessToken();
    // The account selection window; a chosen account becomes the current one and the first scene
    // loads again.
    engine::Task<> StartChangeAccountFlow();
    z_LoginAccount CreateOfflineAccount() const;
    void CreateOfflineAccountAndAddToList();
    // Removes the account from the list, writes the state and deletes the account's player folder.
    // The current account is not deleted.
    void DeleteAccountFromDevice(const std::string& playerId);
    engine::Task<bool> RegisterAccount(z_LoginAccount& account);
    engine::Task<bool> TryAutoLoginToAccount(z_LoginAccount& account);
    engine::Task<LoginToAccountResult> TryLoginToAccount(z_LoginAccount& account);
    engine::Task<z_LoginAccount> LoginWithRecoveryCode(std::string recoveryCode);
    void UpdatePlayerInfo();
    engine::Task<bool> CheckConnection();

    // Whether one check of the token loop would refresh the current account's access token now.
    bool AccessTokenNeedsUpdate() const;

private:
    engine::Task<> ShowCannotLoginPopups();
    // Until the storage service neither syncs nor waits to.
    static engine::Task<> WaitForStorageSync();
    void SetOnline(bool online);
    void MoveFormerPlayerFolder(const std::string& playerFolderName) const;
    static void DeletePlayerFolder(const std::string& playerFolderName);

    // Counts the service's starts.
    int32_t start_ = 0;
};

}  // namespace Pelorin::Auth
