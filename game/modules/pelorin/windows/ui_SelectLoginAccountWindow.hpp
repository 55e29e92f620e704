#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Button.hpp"
#include "game/modules/pelorin/auth/z_LoginAccount.hpp"
#include "game/ui/windowkit/ui_WindowWithResult.hpp"

namespace Pelorin::Auth {

class ui_AccountToLogin;

// The accounts kept on the device, one row each; answers the one the player switches to (none when
// closed). Also adds an account by recovery code, makes a new offline one and deletes others.
class ui_SelectLoginAccountWindow : public ui_WindowWithResult<std::optional<z_LoginAccount>> {
public:
    engine::Ref<engine::SceneObject> content;
    // The object template of a row, a ui_AccountToLogin.
    std::string accountToLoginTemplate;
    engine::Ref<engine::ui::Button> addNewAccountBtn;
    engine::Ref<engine::ui::Button> createNewAccountBtn;

    // Rebuilds the rows from the live list, the current account first.
    void Init();
    engine::Task<> LoginToNewAccountAsync();
    void CreateNewAccount();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void AddRow(const z_LoginAccount& account);
    engine::Task<> SelectAccount(z_LoginAccount account);
    engine::Task<> DeleteAccount(z_LoginAccount account);
};

}  // namespace Pelorin::Auth
