#pragma once

#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/items/BasePickable.hpp"
#include "game/world/SharkView.hpp"

class BowArrowContainer;
class WaterFloating;

// The carcass of a killed shark: it surfaces, floats, and holds its meat, its head and the
// arrows stuck in it.
class SharkPickable : public BasePickable {
public:
    static constexpr float kSurfacingSpeed = 3.0f;  // units per second

    engine::Ref<Torvane::AI::SharkView> SharkView;
    engine::Ref<WaterFloating> waterFloating;

    // Takes the shark's look and fills the cells: meat, the head, then the stuck arrows by type.
    void InitSlotModel(const BowArrowContainer& container, Torvane::AI::SharkViewType type);

    void OnPickUp(Player& player) override;
    bool RemovedByFloatingRespawn() const override { return true; }
    // Handed back to the network pool, the carcass also loses the last shark's look.
    void OnNetDestroy() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Surface();
};
