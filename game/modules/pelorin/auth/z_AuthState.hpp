#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/modules/pelorin/auth/z_LoginAccount.hpp"
#include "game/modules/pelorin/frame/z_BaseServiceState.hpp"

namespace Pelorin::Auth {

struct z_AuthStateData : z_BaseServiceStateData {
    std::vector<z_LoginAccount> accounts;

    uint16_t GetSchemeVersion() const override { return 1; }
};
DRIFTWOOD_FIELDS(z_AuthStateData, accounts)

// The device's accounts, in the game folder shared by every player. The device tokens and refresh
// tokens are sealed with AES-GCM under the owner-only key "Game/Accounts.key"; plain ones are still
// read and sealed at the next write. Texts that no longer open (a lost key) are dropped, warned.
class z_AuthState : public z_BaseServiceState<z_AuthStateData> {
public:
    engine::Task<> SaveAsync() override;
    void SaveSync() override;
    engine::Task<> LoadAsync() override;
    z_FileSystem fileSystem() const override;

    // The cached current account, else the first active one (then cached); none without one.
    z_LoginAccount* currentAccount();
    // Makes `value` the current account, first in the list, and starts writing the state.
    void SetCurrentAccount(z_LoginAccount value);

private:
    z_AuthStateData Sealed() const;
    void Open();

    // An index into the list; the list is never reordered behind it without resetting it.
    std::optional<size_t> currentIndex_;
};

}  // namespace Pelorin::Auth
