#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "tests/game/weapons/ToolsTestWorld.hpp"

namespace weapons_test {

// Holds the inputs asked for the frames asked, after the hub has read its devices; each is released
// in the frame after its last held one.
class KeyPresser : public engine::Behaviour {
public:
    int actionFrames = 0;
    int baitFrames = 0;

protected:
    void Update() override;

private:
    bool actionHeld_ = false;
    bool baitHeld_ = false;
};

// A target that records the hits it takes.
class HitTarget final : public AbstractDamagable {
public:
    std::vector<DamageType> hits;

    void TakeDamage(DamageType damageType, AbstractDamagable*, const engine::Vector3&,
                    const engine::Vector3&) override {
        hits.push_back(damageType);
    }
    void TakeFlatDamage(float, DamageType) override {}
    bool IsDead() const override { return false; }
    const engine::RpcTableBase& rpcTable() const override;
};

// The tools' world with the default layer as the rays' target, an object pool, the weapons' buttons and a
// fixed frame time of 0.02 s.
class WeaponsTestWorld : public ToolsTestWorld {
protected:
    WeaponsTestWorld();

    // Holds the item in cell 0 and lets the arms take it out.
    void TakeOut(Torvane::ItemType item, int32_t quantity = 1, const std::string& data = {});
    // Presses the action for `frames` frames, then releases it in the next.
    void PressAction(int frames);
    // A target of the damagable kind `distance` ahead of the player.
    HitTarget& TargetAhead(float distance);

    LayerManager& layers = engine::SceneObject::Create("Layers").AddComponent<LayerManager>();
    // On the hub's own object: it runs right after the hub's reader and before every player.
    KeyPresser& keys = input.gameObject().AddComponent<KeyPresser>();
};

}  // namespace weapons_test
