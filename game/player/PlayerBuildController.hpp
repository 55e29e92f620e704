#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/items/BaseSlotUI.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/PlayerState.hpp"

class Player;

namespace engine {
class NetworkView;
}

// Places a building item that lives in an inventory cell (the Christmas tree): build mode for it,
// the cell's view locked while it is placed, one unit taken once it stands.
class PlayerBuildController : public engine::Behaviour {
public:
    engine::Ref<Torvane::UI::Slots::SlotModel> lasBuildingSlot;
    engine::Ref<Torvane::UI::Slots::BaseSlotUI> lastBuildingSlotView;
    Torvane::ItemType lastBuildType = Torvane::ItemType::None;

    void TryBuildThis(Torvane::UI::Slots::BaseSlotUI& slot);
    // Only the Christmas tree enters build mode; any other item does nothing.
    void BuildThis(int32_t itemId, Torvane::UI::Slots::SlotModel* cell, Torvane::UI::Slots::BaseSlotUI* view);
    // Takes one from the remembered cell when asked, then completes; nothing without a cell.
    void OnBuildItem(bool claimItem);
    void BuildComplete(bool resetSlot);
    void EndBuildImmediately();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerStateChanged(PlayerState state);
    void OnGamePauseChanged(bool paused);
    void OnPlayerBuilt(Torvane::Building::Enums::BuildItemId type);

    engine::Ref<Player> playerOwner_;
    engine::Ref<engine::NetworkView> view_;
};
