#include "game/modules/pelorin/windows/ui_ShowBlackScreenWindow.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"

void ui_ShowBlackScreenWindow::OnEnable() {
    if (!show) return;
    ui_WindowManager* manager = ui_WindowManager::Instance();
    ui_BlackScreenWindow* blocker = manager ? manager->CreateWindow<ui_BlackScreenWindow>() : nullptr;
    if (!blocker) return;
    blocker->UpdateUi(transparency, style);
    blocker->transform().SetSiblingIndex(overrideSiblingIndex ? siblingIndex : transform().GetSiblingIndex());
    if (closeOnClick)
        blocker->onCancelClick.Subscribe([target = targetWindow] {
            if (target) target->Close();
        });
    blocker->gameObject().SetActive(true);
    blockerWindow = engine::Ref<ui_BlackScreenWindow>(*blocker);
}

void ui_ShowBlackScreenWindow::OnDisable() {
    if (!blockerWindow) return;
    if (ui_WindowManager* manager = ui_WindowManager::Instance())
        manager->HideAndDestroyWindow(blockerWindow.get());
    blockerWindow.Reset();
}
