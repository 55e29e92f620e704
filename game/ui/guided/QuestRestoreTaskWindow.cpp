#include "game/ui/guided/QuestRestoreTaskWindow.hpp"

#include "engine/core/SceneObject.hpp"

void QuestRestoreTaskWindow::Show(const std::vector<ResourcesRestore>& restores, const Player& /*player*/) {
    gameObject().SetActive(true);
    UpdateInfo(restores);
}

void QuestRestoreTaskWindow::UpdateInfo(const std::vector<ResourcesRestore>& restores) {
    rows = restores;
}
