#pragma once

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "game/ui/windowkit/ui_Window.hpp"

namespace Pelorin {

// The account actions: the four online ones (their clicks come from the layout) are on only while
// the backend client is online; changing the account starts the change flow and closes the menu.
class ui_PlayerMenuWindow : public ui_Window {
public:
    engine::Ref<engine::ui::Button> changeNameButton;
    engine::Ref<engine::ui::Button> changeAvatarButton;
    engine::Ref<engine::ui::Button> showRecoveryCodeButton;
    engine::Ref<engine::ui::Button> uploadSavesToCloud;
    engine::Ref<engine::ui::Button> changeAccount;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Pelorin
