#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Renderer.hpp"
#include "game/items/ItemType.hpp"
#include "game/weapons/BaitState.hpp"
#include "game/weapons/BaseWeapon.hpp"

// A shark bait swung while the bait button is held and thrown into the sea on release.
class Bait final : public Torvane::Weapons::PlayerBaseWeapon {
public:
    bool overwriteAnimTypeOnActivate = true;
    Torvane::ItemType overwriteAnimItemType = Torvane::ItemType::Bait;
    BaitState currentState = BaitState::None;
    engine::Ref<engine::Transform> hookTarget;  // the throw impulse points from the bait to it
    std::string baitWaterTemplate;
    float throwTimer = 0.0f;
    std::vector<engine::Ref<engine::Renderer>> Renderers;  // the bait in the hand
    float force = 0.0f;

    void OnActivate() override;
    void OnDeactivate() override;
    void ChangeState(BaitState state);
    void SetVisibleRenderer(bool visible);

protected:
    void LateUpdate() override;

private:
    void UpdateIdle();
    void UpdateSwing();
    bool ThrowBlocked();
    void Throw();
    bool ActiveCellEmpty();
    void ShowProgress(bool shown, float fill);
    void GiveBackInventory(bool openHotbar);
};
