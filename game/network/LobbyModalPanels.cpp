// The lobby's modal panels: the connection panel while a guest waits for the room's world, and the
// black screen that covers a PvP scene change.
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "game/network/LobbyController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/WindowPopup.hpp"

namespace {

// A copy of `name` under the interface manager's object; null, with an error, when it cannot be.
engine::SceneObject* MakeUnderInterface(const std::string& name) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui) {
        engine::LogError("No interface manager to show the panel '" + name + "' under");
        return nullptr;
    }
    if (name.empty()) {
        engine::LogError("The lobby controller names no template for a modal panel");
        return nullptr;
    }
    return engine::App::Current().templates().Instantiate(name, &ui->gameObject().transform());
}

}  // namespace

void LobbyController::ShowModalConnectionWindow() {
    LobbyController* lobby = Instance();
    if (!lobby || lobby->modalPanelConnection_) return;
    lobby->modalPanelConnection_ = MakeUnderInterface(lobby->ModalPanelConnectionTemplate);
}

void LobbyController::HideModalConnectionWindow() {
    LobbyController* lobby = Instance();
    if (!lobby || !lobby->modalPanelConnection_) return;
    engine::Destroy(*lobby->modalPanelConnection_);
    lobby->modalPanelConnection_.Reset();
}

void LobbyController::ShowModalBlackScreenWindow() {
    LobbyController* lobby = Instance();
    if (!lobby) return;
    if (!lobby->modalPanelBlackScreen_)
        lobby->modalPanelBlackScreen_ = MakeUnderInterface(lobby->ModalPanelBlackScreenTemplate);
    if (!lobby->modalPanelBlackScreen_) return;
    if (auto* popup = lobby->modalPanelBlackScreen_->GetComponent<WindowPopup>()) popup->OpenWindow();
}

void LobbyController::HideModalBlackScreenWindow() {
    LobbyController* lobby = Instance();
    if (!lobby || !lobby->modalPanelBlackScreen_) return;
    engine::Destroy(*lobby->modalPanelBlackScreen_);
    lobby->modalPanelBlackScreen_.Reset();
}
