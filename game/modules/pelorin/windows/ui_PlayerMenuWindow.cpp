/*
 * Offers the account actions and decides at each opening which of them can be used. The four
 * online buttons are switched together from one reading of the online flag, while the account
 * change is wired here and is not switched by that flag.
 */
#include "game/modules/pelorin/windows/ui_PlayerMenuWindow.hpp"

#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/windows/PelorinAccess.hpp"
#include "game/ui/online/OnlineFlag.hpp"

namespace Pelorin {

void ui_PlayerMenuWindow::Awake() {
    ui_Window::Awake();
    if (!changeAccount) return;
    changeAccount->onClick().Subscribe([self = engine::Ref<ui_PlayerMenuWindow>(*this)] {
        // The flow is detached with Forget and started on the service, so it does not depend on
        // this menu, which closes right after.
        if (Auth::z_AuthService* auth = CurrentAuth()) auth->StartChangeAccountFlow().Forget();
        if (self) self->Close();
    });
}

void ui_PlayerMenuWindow::OnEnable() {
    // Read once per opening; a connection that changes later shows at the next enabling.
    const bool online = OnlineFlag::IsOnline();
    for (const engine::Ref<engine::ui::Button>& button :
         {changeNameButton, changeAvatarButton, showRecoveryCodeButton, uploadSavesToCloud})
        if (button) button->SetInteractable(online);
}

}  // namespace Pelorin
