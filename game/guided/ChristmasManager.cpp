#include "game/guided/ChristmasManager.hpp"

#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/PopupWindow.hpp"

void ChristmasManager::OnBuildChristmasTree() {
    if (model().showInfoChristmasTree) return;
    model().showInfoChristmasTree = true;
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    const Torvane::GameState before = game ? game->gameState() : Torvane::GameState::InGame;
    if (game) game->SetGameState(Torvane::GameState::GiftUser);
    BaseUIManager* ui = BaseUIManager::Instance();
    PopupWindow* info = ui ? ui->ChristmasTreeInfoWindow.get() : nullptr;
    const auto back = [before] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
        if (Torvane::GameManager* manager = Torvane::GameManager::Instance()) manager->SetGameState(before);
    };
    if (info) {
        info->OpenWindow(back, {});
    } else {
        back();  // without the popup nothing could take the player out of the gift state
    }
}

void ChristmasManager::TryOpenWindow(const std::function<void()>& onClose) {
    if (onClose) onClose();
}
