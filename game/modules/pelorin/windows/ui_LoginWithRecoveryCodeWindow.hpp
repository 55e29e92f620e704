#pragma once

#include <optional>

#include "engine/core/Object.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "game/modules/pelorin/auth/z_LoginAccount.hpp"
#include "game/ui/windowkit/ui_WindowWithResult.hpp"
#include "game/ui/windowkit/z_PopupSettings.hpp"

namespace Pelorin::Auth {

// Signs in to another account by its recovery code; its result is the account found, none when
// closed.
class ui_LoginWithRecoveryCodeWindow : public ui_WindowWithResult<std::optional<z_LoginAccount>> {
public:
    static constexpr float kBlockSeconds = 10.0f;

    engine::Ref<engine::ui::InputField> recoveryCodeInputField;
    engine::Ref<engine::ui::Button> loginBtn;
    z_PopupSettings invalidCodePopupSettings;
    z_PopupSettings wrongCodePopupSettings;

    // An empty code shows the invalid-code popup and sends nothing; a code the backend does not
    // know, or a failed request, shows the wrong-code popup and the window stays.
    engine::Task<> Login();

protected:
    void Awake() override;
};

}  // namespace Pelorin::Auth
