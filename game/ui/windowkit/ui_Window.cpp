/*
 * Leads the close buttons to the virtual Close, so a subclass decides what closing means; the base
 * version hands the window to the manager for removal. Without a manager, hiding and creating do
 * nothing.
 */
#include "game/ui/windowkit/ui_Window.hpp"

#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "game/utils/extensions/z_BehaviourExtension.hpp"

void ui_Window::Awake() {
    for (const engine::Ref<engine::ui::Button>& button : closeButtons) {
        // Empty entries in the layout's list are skipped.
        if (!button) continue;
        button->onClick().Subscribe([self = engine::Ref<ui_Window>(*this)] {
            if (self) self->Close();
        });
    }
}

void ui_Window::Close() {
    HideAndDestroy();
}

void ui_Window::HideAndDestroy() {
    if (ui_WindowManager* manager = ui_WindowManager::Instance()) manager->HideAndDestroyWindow(this);
}

void ui_Window::CreateSameWindowAndShow() {
    if (ui_WindowManager* manager = ui_WindowManager::Instance())
        z_BehaviourExtension::Show(manager->CreateWindow(*this));
}
