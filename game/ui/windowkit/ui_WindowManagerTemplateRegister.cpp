#include "game/ui/windowkit/ui_WindowManagerTemplateRegister.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/ui/windowkit/ui_Window.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"

void ui_WindowManagerTemplateRegister::OnEnable() {
    ui_WindowManager* manager = ui_WindowManager::Instance();
    if (!manager) return;
    for (ui_Window* window : GetComponentsInChildren<ui_Window>(true))
        manager->RegisterWindowTemplate(*window);
}

void ui_WindowManagerTemplateRegister::OnDisable() {
    if (!ui_WindowManager::HasInstance()) return;
    ui_WindowManager* manager = ui_WindowManager::Instance();
    if (!manager) return;
    for (ui_Window* window : GetComponentsInChildren<ui_Window>(true))
        manager->UnregisterWindowTemplate(*window);
}
