#pragma once

#include "engine/core/Object.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/DebrisLoot.hpp"

class WaterFloating;

// Floating debris: its contents are rolled from its seed when it becomes active; taken, it is
// sent back upstream instead of being destroyed.
class WaterPickable : public BasePickable {
public:
    engine::Ref<WaterFloating> waterFloating;

    // The local player's state that the roll reads.
    static DebrisRollContext LocalRollContext();
    void RollContents();

    void OnPickUp(Player& player) override;
    void CallDestroy() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool rollPending_ = false;
};
