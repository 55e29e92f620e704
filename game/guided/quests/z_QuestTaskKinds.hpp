#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/guided/quests/z_BaseQuestTask.hpp"
#include "game/items/BuildingReceipt.hpp"
#include "game/items/CraftReceipt.hpp"
#include "game/items/InputItem.hpp"
#include "game/items/ItemType.hpp"
#include "game/ui/WindowPopup.hpp"

// Done when the local player has placed `count` pieces of the type since the entry windows closed.
class z_BuildItemQuestTask : public z_BaseQuestTask {
public:
    Torvane::Building::Enums::BuildItemId itemType = Torvane::Building::Enums::BuildItemId::None;
    int32_t count = 1;
    int32_t builtCount = 0;

    void OnPlayerBuilt(Torvane::Building::Enums::BuildItemId type);

protected:
    void OnActiveEntryEnded() override;
    // Stops counting; the focus ring stays as it is.
    void OnActiveExit() override;
    void OnDestroy() override;
    bool CheckCompleted() override { return builtCount >= count; }
};

// Done while the local player's inventory holds the items and the recipes' inputs, each recipe
// counted its number of times.
class z_CollectResourcesQuestTask : public z_BaseQuestTask {
public:
    std::vector<Torvane::InputItem> inputItems;
    std::vector<Torvane::UI::Database::CraftReceiptAndCount> craftReceipts;
    std::vector<Torvane::Database::BuildingReceiptAndCount> buildReceipts;
    std::vector<Torvane::InputItem> resourcesToCollectCached;

    // One entry per item, in order of first appearance, computed once.
    const std::vector<Torvane::InputItem>& GetResourcesToCollect();

protected:
    bool CheckCompleted() override;

private:
    bool cached_ = false;
};

// Done while the local player's active hotbar cell holds the item.
class z_HasItemInHandQuestTask : public z_BaseQuestTask {
public:
    Torvane::ItemType itemType = Torvane::ItemType::None;

protected:
    bool CheckCompleted() override;
};

// Done while a hotbar cell of the local player holds the item.
class z_HasItemOnHotbarQuestTask : public z_BaseQuestTask {
public:
    Torvane::ItemType itemType = Torvane::ItemType::None;

protected:
    bool CheckCompleted() override;
};

// Done while the window is open.
class z_OpenWindowQuestTask : public z_BaseQuestTask {
public:
    engine::Ref<WindowPopup> window;

protected:
    bool CheckCompleted() override { return window && window->IsOpenWindow(); }
};
