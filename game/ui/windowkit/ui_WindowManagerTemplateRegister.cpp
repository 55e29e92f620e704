/*
 * Registers the windows below its object on enabling and takes them off the same manager's list on
 * disabling. The manager is remembered in between, so both steps address the same one.
 */
#include "game/ui/windowkit/ui_WindowManagerTemplateRegister.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/ui/windowkit/ui_Window.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "game/utils/singletons/SingletonSlots.hpp"

void ui_WindowManagerTemplateRegister::OnEnable() {
    registeredWith_ = engine::Ref<ui_WindowManager>(ui_WindowManager::Instance());
    if (!registeredWith_) return;
    for (ui_Window* window : GetComponentsInChildren<ui_Window>(true))
        registeredWith_->RegisterWindowTemplate(*window);
}

void ui_WindowManagerTemplateRegister::OnDisable() {
    // Moved to a local and cleared before the early return, so no path leaves an old manager
    // behind.
    const engine::Ref<ui_WindowManager> manager = registeredWith_;
    registeredWith_.Reset();
    if (!manager || singleton_detail::EngineIsQuitting()) return;
    // Inactive windows must be included, since registering deactivated them.
    for (ui_Window* window : GetComponentsInChildren<ui_Window>(true))
        manager->UnregisterWindowTemplate(*window);
}
