#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/items/ItemType.hpp"

class Player;

namespace engine {
class Collider;
}

namespace Torvane::Weapons {

// The root of every tool: active between an activation and the next deactivation, initialised once
// at its first activation, hidden (but still active) while a scripted pose needs the hands free.
class BaseWeapon : public engine::Behaviour {
public:
    bool wasActivate = false;

    bool IsInitialized() const { return isInitialized; }

    // Marks the tool active and initialises it the first time; overrides call it first.
    virtual void OnActivate();
    // Overrides call it first, then prepare their own data once.
    virtual void Initialize() { isInitialized = true; }
    // Overrides call it first, then test and clear `wasActivate` and undo their activation.
    virtual void OnDeactivate() {}
    // While active: hides the tool's object for a scripted pose, shows it again after.
    virtual void OnWelcomeBeginAnim();
    virtual void OnWelcomeEndAnim();

private:
    bool isInitialized = false;
};

// A tool held by a player: the component that stands for one item type of the held-tool table.
class PlayerBaseWeapon : public BaseWeapon {
public:
    Torvane::ItemType itemType = Torvane::ItemType::None;
    engine::Ref<::Player> playerOwner;

    // The owner; when unset, the closest player among the parent objects, then kept.
    ::Player* PlayerOwner();
    void SetPlayerOwner(::Player& owner);
    // The owner is the local player.
    bool IsLocalOwner();

    void ActiveObject();
    void DeactiveObject();

    // A weapon trigger of this tool touched a collider.
    virtual void OnPvPTriggerEnter(engine::Collider& /*other*/) {}
};

}  // namespace Torvane::Weapons
