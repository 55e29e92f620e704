#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/items/ItemType.hpp"
#include "game/player/EmotionPose.hpp"
#include "game/weapons/BaitState.hpp"

class Player;
class SimpleNetAnimatorView;

// Drives the arms' first-person animator and the current body model's animator: every pose or
// gesture of the player writes its parameter on both. It keeps the held item's arm pose, runs the
// place, take and welcome gestures with their input blocks, and answers the animation states and
// clip events that show and hide tools and food in the hand.
class ArmsAnimator : public engine::Behaviour {
public:
    enum class SleepItemInteract { None = 0, Bed = 1, Hammock = 2, Chest = 3 };
    enum class SitItemInteract { None = 0, Table = 1, Jacuzzi = 2 };
    using EmotionPose = Torvane::EmotionPose;
    using Action = std::function<void()>;

    engine::Ref<::Player> PlayerOwner;
    bool EatAnimNow = false;
    engine::Ref<engine::Transform> armBase;
    engine::Ref<engine::Animator> firstPersonAnimator;
    bool canTake = false;
    bool canUse = false;
    float lengthPlaceAnimation = 0.467f;
    float lengthTakeAnimation = 0.467f;
    float takingAnimation3d = 1.833f;
    float placeAnim3dLength = 1.683f;
    float lengthWelcomeAnimation = 1.5f;
    bool BlockChangeActiveItem = false;

    // The body animator's network view, kept with it.
    engine::Ref<SimpleNetAnimatorView> ThirdPersonNetAnimatorView;

    // The cached body animator; else the current model's, cached; else the first-person one.
    engine::Animator* ThirdPersonAnimator();
    // Keeps the animator and its network view.
    void SetThirdPersonAnimator(engine::Animator* animator);

    int32_t AnimItemType() const { return animItemType_; }
    void SetAnimItemType(int32_t type);

    void UpdateMovementAnim(const engine::Vector3& move, float sprint, const engine::Vector2& input);
    void UpdateSprintAnim(float sprint);
    void Update3dMoveDirAnim(const engine::Vector2& input);
    void UpdateMoveAnim(const engine::Vector3& move);
    void UpdateSwimAnimSpeed(const engine::Vector2& input, bool isSwimming);
    void ResetMovementAnim();
    void SetSwimmingAnim(bool swimming);
    void UpdateJumpAnim(bool jumping);
    void SetDeadAnim(bool dead);
    void SetClimbingAnim(bool climbing);
    void StartClimbingAnim();
    void HammerBuildAnim();
    void AxeDestroyAnim();
    void ItemUseAnim(bool use) { SetItemUseAnim(use); }
    void SetItemUseAnim(bool use);
    void SetWatering(bool watering);
    void SetItemPlaceAnim(bool place);
    void SetItemTakeAnim(bool take);
    bool IsItemTakeAnim() const;
    // Only the local player attacks.
    void SetAttackAnim(bool attack);
    void SetWelcomeAnim(bool welcome);
    void SetSitAnim(bool sit, SitItemInteract seat);
    void SetSleepAnim(bool sleep, SleepItemInteract place);
    void SetChestInteraction(bool open);
    void FishingRod_StartCatchAnim();
    void CatchFishAnim(Torvane::ItemType caught);
    void StartFlyCorkAnim();
    void FishingRod_RodPullAnim();
    void ExtinguisherUseAnim(bool use);
    void FlashlightReloadAnim(bool reload);
    void SignalPistol_ReloadAnim(bool reload);
    void SignalPistol_ShootAnim(bool shoot);
    void Baits_ResetBaitAnim();
    void BaitOnChangeStateAnim(BaitState state);
    void Bait_SwingUpdateAnim(bool canThrow);
    void ApplyEmotion(EmotionPose pose);
    void SetZipLineAttach(bool attached);
    // The item's pose, then its eat trigger when it has one.
    void EatAnim(Torvane::ItemType item);
    // The third-person "Blocked" pose of a parry.
    void SetBlocked(bool blocked);

    // Gesture windows and input blocks of the local player.
    void Blocker();
    void CanTake();
    void TakeEnd();
    void CanUse();
    void UseEnd();
    void UnBlocker();
    void SetButtons();
    void SetHandLeft();
    void SetHandRight();
    // Called on resuming from pause and on a respawn.
    void ResetParams();
    // Whether the animator is the one this player's gestures act through.
    bool IsSelfAnimator(const engine::Animator& animator) const;

    void PlaceAnimation(Action start, Action middle);
    void TakeAnimation(Action start, Action middle);
    void CaptainWelcomeAnimation(Action start, Action middle);
    void CaptainWelcomeAnimTest();

    // Handlers of the animation states and clip events.
    void ShowItem(Torvane::ItemType type, engine::Animator& animator);
    void HideItem(Torvane::ItemType type, engine::Animator& animator);
    void EatBegin(Torvane::ItemType foodType);
    void EatEnd(Torvane::ItemType foodType);
    void EatDrinkSound(Torvane::ItemType foodType);
    void StartTakeFishAnim();
    void EndTakeFishAnim();

protected:
    void Awake() override;

private:
    // The body animator when it is active and enabled.
    engine::Animator* ActiveThird();
    bool IsLocalOwner() const;
    void AllowInventory(bool allowed);
    void EnableActiveItem();
    // Both animators, the body one only when active.
    void SetBoolBoth(int32_t id, bool value);
    void SetTriggerBoth(int32_t id);
    void SetFloatBoth(int32_t id, float value);
    // The end of a place or take gesture for the owner, then for the body.
    void FirstPersonGestureEnd();
    void ThirdPersonGestureEnd();
    void RunGesture(std::string_view id, int32_t parameter, bool startFirst, float firstLength,
                    float thirdLength, Action start, Action middle);

    int32_t animItemType_ = 0;
    engine::Ref<engine::Animator> thirdPersonAnimator_;
};
