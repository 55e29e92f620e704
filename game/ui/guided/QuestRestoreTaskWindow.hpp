#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "game/world/quests/ResourcesRestore.hpp"

class Player;

// The HUD panel of the resources a restorable quest object still needs; it shows the rows it was
// last given.
class QuestRestoreTaskWindow : public engine::Behaviour {
public:
    std::vector<ResourcesRestore> rows;

    void Show(const std::vector<ResourcesRestore>& restores, const Player& player);
    void UpdateInfo(const std::vector<ResourcesRestore>& restores);
};
