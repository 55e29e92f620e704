#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/items/ItemType.hpp"
#include "game/player/PlayerState.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/BaseWeapon.hpp"
#include "game/weapons/fishing/FishData.hpp"

class Cork;
class FishingZone;

namespace engine {
class LineRenderer;
class NetworkView;
class Transform;
}  // namespace engine

namespace Torvane::UI {
class FishCatchZone;
namespace Slots {
class SlotModel;
}
}  // namespace Torvane::UI

// The fishing rod: the owner casts the float onto a free marker, waits for a bite, plays the
// catching game and pulls the catch out into the inventory; the others replay the throw and the
// animations from the rod's messages.
class FishingRod : public Torvane::Weapons::PlayerBaseWeapon, public engine::RpcReceiver {
public:
    static constexpr Torvane::ItemType kOldShoe = Torvane::ItemType::OldShoe;

    engine::Ref<engine::Animator> cachedAnimator;
    engine::Ref<engine::LineRenderer> lr;
    // The rod's visible parts; shown unless a caught fish is held up.
    engine::Ref<engine::SceneObject> rodView;
    // The float; without a parent it lies out on the water.
    engine::Ref<engine::Transform> cork;
    bool fishing = false;
    bool showRope = false;
    bool needRotateToCorkOnWater = true;
    engine::Ref<engine::Transform> rodTop;
    engine::Vector2 fishAttackTimer{0.5f, 1.0f};
    engine::Vector2 fishAttackWaitTimer{3.0f, 8.0f};
    std::vector<FishData> FishDatas;
    Torvane::ItemType currentFishTaken = Torvane::ItemType::None;
    std::vector<std::pair<size_t, int32_t>> weightsFishing;  // index into FishDatas, weight
    float angle = 0.0f;
    bool corkFlyingSwing = false;
    engine::Ref<engine::NetworkView> netView;
    engine::Ref<::FishingZone> fishingZone;
    engine::Ref<Torvane::UI::FishCatchZone> fishCatchZone;
    engine::Ref<Torvane::UI::Slots::SlotModel> lastFishingSlot;  // the cell the last catch wears

    Cork* CorkScript() const;

    void Initialize() override;
    void ReInitialize() { Initialize(); }
    void OnActivate() override;
    void OnDeactivate() override;
    void ToggleMeshRenderer(bool visible);
    void MoveRod(float rodX);
    float GetAngle();
    // Draws the fish of this cast and tunes the catch circle and the float for it.
    void SetupDifficulty();
    void SwingFishingRod();
    void CancelFishing();
    void CatchFish();
    void AddCatchItemIventory(Torvane::ItemType item);
    void TestCatchFish();
    // The wear step at the end of the pull-out animation; true does nothing.
    void SetAnimationTakenFish(bool value);
    void PlayReelLoopSound();
    void StopReelLoopSound();
    void PlayerStateChanged(PlayerState state);

    void RPC_CatchFishAnimation(int32_t catchItem);
    void RPC_StartFlyCorkScript(const engine::Vector3& target);
    void RPC_StopFlyCorkScript();

    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Awake() override;
    void Update() override;
    // The reel sound of this kind of rod.
    virtual const engine::Guid& ReelSound() const { return z_SoundConst::Event::Character_Items_pl_fishingrod_creak; }

private:
    engine::RoutineHandle flight_;

    bool IsOwnCopy() const;
    template <class... Args>
    void SendToOthers(const char* method, Args&&... args);
    engine::Routine FlyCorkScript(engine::Vector3 target);
    void TurnTowardsFloat();
    void ResetRodRotation();
    void HideAllFish();
    // The float back on the rod, the marker reset (and shown unless `keepMarker` is false), the
    // circle hidden, every fish hidden and the hotbar back.
    void EndCast(bool showMarker);
};

class MetalFishingRod final : public FishingRod {
protected:
    const engine::Guid& ReelSound() const override {
        return z_SoundConst::Event::Character_Items_pl_fishingrod_reel_loop;
    }
};
