#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class Player;
namespace Torvane::Building {
class BasePoolingBuilding;
}

// A use object through which a player operates a device. The base offers the use within its
// distance unless an axe is in hand; each device decides what a use does.
class InteractionObject : public engine::Behaviour {
public:
    int32_t id = -1;
    engine::Ref<Torvane::Building::BasePoolingBuilding> baseBuilding;
    float interactionDistance = 3.0f;

    // The enabled use objects, per app, in the order they were enabled.
    static std::vector<engine::Ref<InteractionObject>>& cache();
    // The enabled use object with the id and child index, else none.
    static InteractionObject* Find(int32_t id, int32_t childIndex);

    // Links the piece above the use object when not set and takes the piece's id.
    void Fill();
    // Its index among its piece's use objects, -1 without a piece.
    int32_t ChildIndex() const;

    virtual bool CanInteract(float distance, Player& player) const;
    // The player aims at it this frame; `forceAction` repeats another peer's use.
    virtual void Interact(Player& /*player*/, bool /*forceAction*/) {}
    // The player no longer aims at it.
    virtual void InteractOut() {}

    // Numbers every interaction object 0, 1, 2 ... in scene-search order.
    static void UpdateIds();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
