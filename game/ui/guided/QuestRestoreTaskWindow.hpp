#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/world/quests/ResourcesRestore.hpp"

class Player;

// One row of the restore panel: an item's icon and "delivered/required".
class QuestRestoreResourceUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> counterText;
    engine::Ref<engine::ui::Image> imageItem;

    void UpdateView(const ResourcesRestore& entry);
};

// The HUD panel of the resources a restorable quest object still needs, shown while the player
// aims at it: it stays for `delayHide` seconds after the last look, then fades out over a second.
class QuestRestoreTaskWindow : public engine::Behaviour {
public:
    std::string restoreResourceItemTemplate;  // the row's object template
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float delayHide = 1.0f;
    float timerHide = 0.0f;
    float forceVisible = 0.0f;
    bool onceCreated = false;
    std::vector<engine::Ref<QuestRestoreResourceUI>> listRestoreResources;

    // Every frame the player aims at the object.
    void Show(const std::vector<ResourcesRestore>& restores, const Player& player);
    // The built rows take the counts of the entries at their positions.
    void UpdateInfo(const std::vector<ResourcesRestore>& restores);
    void Hide();

protected:
    void Update() override;

private:
    void BuildRows(const std::vector<ResourcesRestore>& restores);
    void SetAlpha(float alpha);
};
