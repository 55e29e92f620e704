#include "game/ui/WindowPopup.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"

void WindowPopup::OpenWindow() {
    if (isOpen_) return;
    isOpen_ = true;
    openedFrame_ = engine::App::Current().time().frameCount();
    gameObject().SetActive(true);
    OnOpen();
}

void WindowPopup::CloseWindow() {
    if (!isOpen_) return;
    isOpen_ = false;
    gameObject().SetActive(false);
    OnClose();
}

bool WindowPopup::CanControlGamepad() const {
    return isOpen_ && openedFrame_ != engine::App::Current().time().frameCount();
}

void WindowPopup::OnClose() {
    if (!stateOnClose) return;
    if (Torvane::GameManager* manager = Torvane::GameManager::Instance())
        manager->SetGameState(*stateOnClose);
}

void OpenIfPresent(const engine::Ref<WindowPopup>& window) {
    if (window) window->OpenWindow();
}

void CloseIfPresent(const engine::Ref<WindowPopup>& window) {
    if (window) window->CloseWindow();
}

bool IsOpen(const engine::Ref<WindowPopup>& window) {
    return window && window->isOpen();
}
