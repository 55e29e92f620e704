/*
 * Writes a player's actions into two animators, the first-person arms and the third-person body,
 * and times the gestures that go with them. Movement, tools and food mostly set a parameter on
 * both, while gestures such as placing and taking run as timed sequences that lock the inventory,
 * open the take window halfway and finish by equipping the active item. ShowItem, HideItem and the
 * eating and fishing methods switch the objects in the hand to match. The flags canTake, canUse,
 * EatAnimNow and BlockChangeActiveItem carry the progress of these actions between calls.
 */
#include "game/player/ArmsAnimator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/tween/Sequence.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/network/SimpleNetAnimatorView.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerAnimConstant.hpp"
#include "game/player/food/BaseFoodHandItem.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

using Torvane::ItemType;
using C = PlayerAnimConstant;

// The eat or heal trigger of a food item; 0 for none.
int32_t EatTrigger(ItemType item) {
    switch (item) {
        case ItemType::CookedFish:
            return C::EatFish;
        case ItemType::CookedShark:
            return C::EatShark;
        case ItemType::CupFull:
            return C::EatCupFull;
        case ItemType::WaterBottle:
            return C::EatWaterBottle;
        case ItemType::Coconut_Open:
            return C::EatCoconutOpen;
        case ItemType::Carrot:
            return C::EatCarrot;
        case ItemType::Cabbage:
            return C::EatCabbage;
        case ItemType::CookedPotato:
            return C::EatPotato;
        case ItemType::CannedFood:
            return C::EatCannedFood;
        case ItemType::Bandage:
            return C::HealBandage;
        case ItemType::CoockedCabanMeat:
        case ItemType::CoockedDeerMeat:
            return C::EatAnimalMeat;
        case ItemType::Bread:
            return C::EatBread;
        // The 0 makes EatAnim stop after it has set the item type.
        default:
            return 0;
    }
}

// The hand item a food type shows while it is eaten.
BaseFoodHandItem* HandFoodOf(const Player& player, ItemType food) {
    // Several foods share one hand object, such as the four cooked fish types. The result is also
    // null when the player has no object set for the food, so callers have to test it.
    switch (food) {
        case ItemType::CookedFish:
        case ItemType::CookedFishSmall_2:
        case ItemType::CookedFishSmall_3:
        case ItemType::CookedFishBig_1:
            return player.FishMeet.get();
        case ItemType::CookedShark:
            return player.SharkMeet.get();
        case ItemType::CupFull:
            return player.cupWater.get();
        case ItemType::WaterBottle:
            return player.bottleWater.get();
        case ItemType::Coconut_Open:
            return player.CoconatOpen.get();
        case ItemType::Carrot:
            return player.Carrot.get();
        case ItemType::Cabbage:
            return player.Cabbage.get();
        case ItemType::CookedPotato:
            return player.CoockedPotato.get();
        case ItemType::CannedFood:
            return player.cannedFoodHand.get();
        case ItemType::Bandage:
            return player.Bandage.get();
        case ItemType::CoockedCabanMeat:
        case ItemType::CoockedDeerMeat:
            return player.animalMeat.get();
        case ItemType::Bread:
            return player.bread.get();
        default:
            return nullptr;
    }
}

// Returns a pointer so that null can mean an item without a sound.
const engine::Guid* EatSound(ItemType food) {
    switch (food) {
        case ItemType::CupFull:
        case ItemType::WaterBottle:
        case ItemType::Coconut_Open:
            return &z_SoundConst::Event::Character_Player_pl_drink;
        case ItemType::Bandage:
            return &z_SoundConst::Event::Character_Items_pl_bandage;
        case ItemType::CookedFish:
        case ItemType::CookedShark:
        case ItemType::CookedFishSmall_2:
        case ItemType::CookedFishSmall_3:
        case ItemType::CookedFishBig_1:
        case ItemType::Carrot:
        case ItemType::Cabbage:
        case ItemType::CookedPotato:
        case ItemType::CannedFood:
        case ItemType::CoockedCabanMeat:
        case ItemType::CoockedDeerMeat:
        case ItemType::Bread:
            return &z_SoundConst::Event::Character_Player_pl_eat;
        default:
            return nullptr;
    }
}

}  // namespace

void ArmsAnimator::Awake() {
    if (!PlayerOwner) PlayerOwner = GetComponentInParent<Player>(true);
}

bool ArmsAnimator::IsLocalOwner() const {
    return PlayerOwner && PlayerOwner->IsLocal();
}

// The body animator is looked up once and then kept. Until a model exists the first-person
// animator stands in for it, and that result is not kept, so the model is still found later.
// During that time a method that writes to both may write twice to the same animator.
engine::Animator* ArmsAnimator::ThirdPersonAnimator() {
    if (!thirdPersonAnimator_ && PlayerOwner)
        if (CustomizationPlayer* model = PlayerOwner->CurrentCustomizationPlayer())
            thirdPersonAnimator_ = model->animator;
    if (thirdPersonAnimator_) return thirdPersonAnimator_.get();
    return firstPersonAnimator.get();
}

// Null clears the kept animator, and the next ThirdPersonAnimator call looks at the player's
// current model again. The network view comes from the same object, so the two always change
// together.
void ArmsAnimator::SetThirdPersonAnimator(engine::Animator* animator) {
    thirdPersonAnimator_ =
        animator ? engine::Ref<engine::Animator>(*animator) : engine::Ref<engine::Animator>();
    ThirdPersonNetAnimatorView = animator ? animator->GetComponent<SimpleNetAnimatorView>() : nullptr;
}

// For parameters that may be skipped while the body is switched off. Methods whose value must
// reach an inactive body call ThirdPersonAnimator instead.
engine::Animator* ArmsAnimator::ActiveThird() {
    engine::Animator* third = ThirdPersonAnimator();
    return third && third->isActiveAndEnabled() ? third : nullptr;
}

void ArmsAnimator::SetBoolBoth(int32_t id, bool value) {
    if (firstPersonAnimator) firstPersonAnimator->SetBool(id, value);
    if (engine::Animator* third = ActiveThird()) third->SetBool(id, value);
}

void ArmsAnimator::SetTriggerBoth(int32_t id) {
    if (firstPersonAnimator) firstPersonAnimator->SetTrigger(id);
    if (engine::Animator* third = ActiveThird()) third->SetTrigger(id);
}

void ArmsAnimator::SetFloatBoth(int32_t id, float value) {
    if (firstPersonAnimator) firstPersonAnimator->SetFloat(id, value);
    if (engine::Animator* third = ActiveThird()) third->SetFloat(id, value);
}

// Written to the body even when it is inactive, unlike most parameters here. The type is kept in
// animItemType_ as well, even if there is no animator to receive it.
void ArmsAnimator::SetAnimItemType(int32_t type) {
    animItemType_ = type;
    if (firstPersonAnimator) firstPersonAnimator->SetInteger("ItemType", type);
    if (engine::Animator* third = ThirdPersonAnimator()) third->SetInteger("ItemType", type);
}

// The movement vector gives only the speed; the direction the body walks in comes from the input.
void ArmsAnimator::UpdateMovementAnim(const engine::Vector3& move, float sprint,
                                      const engine::Vector2& input) {
    UpdateSprintAnim(sprint);
    Update3dMoveDirAnim(input);
    UpdateMoveAnim(move);
}

void ArmsAnimator::UpdateSprintAnim(float sprint) {
    SetFloatBoth(C::Sprint, sprint);
}

void ArmsAnimator::Update3dMoveDirAnim(const engine::Vector2& input) {
    if (engine::Animator* third = ActiveThird()) {
        third->SetFloat("MoveDirX", input.x);
        third->SetFloat("MoveDirY", input.y);
    }
}

// Only the length counts, so (3, 0, 4) and (0, 0, 5) both give 5.
void ArmsAnimator::UpdateMoveAnim(const engine::Vector3& move) {
    SetFloatBoth(C::Move, glm::length(move));
}

void ArmsAnimator::UpdateSwimAnimSpeed(const engine::Vector2& input, bool isSwimming) {
    // The stronger axis sets the stroke rate, between 0.5 at rest and 1 at full input. An input of
    // (0.6, -0.2) gives 0.6 * 0.5 + 0.5 = 0.8. Taking the larger axis instead of the length keeps
    // a diagonal from swimming faster.
    const float speed =
        isSwimming ? std::clamp(std::max(std::abs(input.x), std::abs(input.y)) * 0.5f + 0.5f, 0.5f, 1.0f)
                   : 0.5f;
    SetFloatBoth(C::SwimingMoveMultiply, speed);
}

// Animator floats keep their last value, so without these zeros a player who stops being updated
// would go on walking on the spot.
void ArmsAnimator::ResetMovementAnim() {
    if (firstPersonAnimator) {
        firstPersonAnimator->SetFloat(C::Move, 0.0f);
        firstPersonAnimator->SetFloat(C::Sprint, 0.0f);
    }
    if (engine::Animator* third = ActiveThird()) {
        third->SetFloat(C::Move, 0.0f);
        third->SetFloat(C::Sprint, 0.0f);
        third->SetFloat("MoveDirX", 0.0f);
        third->SetFloat("MoveDirY", 0.0f);
    }
}

void ArmsAnimator::SetSwimmingAnim(bool swimming) {
    SetBoolBoth(C::Swiming, swimming);
}

void ArmsAnimator::UpdateJumpAnim(bool jumping) {
    if (engine::Animator* third = ActiveThird()) third->SetBool("Jumping", jumping);
}

void ArmsAnimator::SetDeadAnim(bool dead) {
    if (engine::Animator* third = ActiveThird()) third->SetBool(C::IsDead, dead);
}

void ArmsAnimator::SetClimbingAnim(bool climbing) {
    if (engine::Animator* third = ActiveThird()) third->SetBool(C::Climbing, climbing);
}

void ArmsAnimator::StartClimbingAnim() {
    SetTriggerBoth(C::SwimingClimbDovo);
}

void ArmsAnimator::HammerBuildAnim() {
    SetTriggerBoth(C::HammerBuild);
}

void ArmsAnimator::AxeDestroyAnim() {
    SetTriggerBoth(C::AxeDestroy);
}

void ArmsAnimator::SetItemUseAnim(bool use) {
    SetBoolBoth(C::ItemsUse, use);
}

void ArmsAnimator::SetWatering(bool watering) {
    SetBoolBoth(C::Watering, watering);
}

void ArmsAnimator::SetItemPlaceAnim(bool place) {
    SetBoolBoth(C::ItemsPlace, place);
}

void ArmsAnimator::SetItemTakeAnim(bool take) {
    SetBoolBoth(C::ItemsTake, take);
}

bool ArmsAnimator::IsItemTakeAnim() const {
    return firstPersonAnimator && firstPersonAnimator->GetBool(C::ItemsTake);
}

// Calls for other players' arms are ignored.
void ArmsAnimator::SetAttackAnim(bool attack) {
    if (IsLocalOwner()) SetBoolBoth(C::Attack, attack);
}

// The same parameter is a trigger on the arms and a bool on the body. Calling this with false
// would still fire the trigger on the arms, so CaptainWelcomeAnimation does not end with it but
// clears each parameter in its own way.
void ArmsAnimator::SetWelcomeAnim(bool welcome) {
    if (firstPersonAnimator) firstPersonAnimator->SetTrigger(C::CaptainWelcome);
    if (engine::Animator* third = ActiveThird()) third->SetBool(C::CaptainWelcome, welcome);
}

void ArmsAnimator::SetSitAnim(bool sit, SitItemInteract seat) {
    if (engine::Animator* third = ActiveThird()) {
        third->SetBool(C::Sit, sit);
        // The seat goes in as a float parameter, while the sleeping place below is an integer one;
        // the setter has to match the parameter's type.
        third->SetFloat(C::SitItem, static_cast<float>(seat));
    }
}

// Goes to the body even while it is inactive, so the pose is not lost.
void ArmsAnimator::SetSleepAnim(bool sleep, SleepItemInteract place) {
    if (firstPersonAnimator) firstPersonAnimator->SetBool(C::Sleep, sleep);
    if (engine::Animator* third = ThirdPersonAnimator()) {
        third->SetBool(C::Sleep, sleep);
        third->SetInteger(C::SleepItem, static_cast<int32_t>(place));
    }
}

// Opening a chest borrows the sleep pose, with Chest as the place. A later SetSleepAnim therefore
// overwrites the same two parameters.
void ArmsAnimator::SetChestInteraction(bool open) {
    engine::Animator* third = ThirdPersonAnimator();
    if (!third) return;
    third->SetBool(C::Sleep, open);
    third->SetInteger(C::SleepItem, static_cast<int32_t>(SleepItemInteract::Chest));
    if (open)
        third->SetTrigger("PhotoModeChangedTrigger");
    else
        third->ResetTrigger("PhotoModeChangedTrigger");
}

void ArmsAnimator::FishingRod_StartCatchAnim() {
    SetTriggerBoth(C::FishingRodStartCatch);
}

void ArmsAnimator::CatchFishAnim(ItemType caught) {
    const auto write = [caught](engine::Animator& animator) {
        // The type is set before the trigger, so it is already in place when the animator reacts
        // to the catch.
        animator.SetInteger(C::FishingRodCatchItemType, static_cast<int32_t>(caught));
        animator.SetTrigger(C::FishingRodFishCatch);
    };
    if (firstPersonAnimator) write(*firstPersonAnimator);
    if (engine::Animator* third = ActiveThird()) write(*third);
}

void ArmsAnimator::StartFlyCorkAnim() {
    const auto write = [](engine::Animator& animator) {
        animator.SetTrigger(C::FishingRodRodSwing);
        // A pull left over from the previous cast would otherwise be able to start right after the
        // swing.
        animator.ResetTrigger(C::FishingRodRodPull);
    };
    if (firstPersonAnimator) write(*firstPersonAnimator);
    if (engine::Animator* third = ActiveThird()) write(*third);
}

void ArmsAnimator::FishingRod_RodPullAnim() {
    SetTriggerBoth(C::FishingRodRodPull);
}

void ArmsAnimator::ExtinguisherUseAnim(bool use) {
    SetBoolBoth(C::ExtinguisherUse, use);
}

namespace {

// First-person and body animators alike, the body one whether or not it is active.
void SetBoolOnBoth(engine::Animator* first, engine::Animator* third, int32_t id, bool value) {
    if (first) first->SetBool(id, value);
    if (third) third->SetBool(id, value);
}

}  // namespace

void ArmsAnimator::FlashlightReloadAnim(bool reload) {
    SetBoolOnBoth(firstPersonAnimator.get(), ThirdPersonAnimator(), C::FlashlightReload, reload);
}

void ArmsAnimator::SignalPistol_ReloadAnim(bool reload) {
    SetBoolOnBoth(firstPersonAnimator.get(), ThirdPersonAnimator(), C::SignalPistolReload, reload);
}

void ArmsAnimator::SignalPistol_ShootAnim(bool shoot) {
    SetBoolOnBoth(firstPersonAnimator.get(), ThirdPersonAnimator(), C::SignalPistolShoot, shoot);
}

void ArmsAnimator::Baits_ResetBaitAnim() {
    // Inactive animators are skipped here on both sides, while the other bait methods write to
    // them too.
    engine::Animator* first = firstPersonAnimator && firstPersonAnimator->isActiveAndEnabled()
                                  ? firstPersonAnimator.get()
                                  : nullptr;
    engine::Animator* third = ActiveThird();
    SetBoolOnBoth(first, third, C::BaitSwingHash, false);
    SetBoolOnBoth(first, third, C::BaitThrowHash, false);
}

void ArmsAnimator::BaitOnChangeStateAnim(BaitState state) {
    // Idle, Throw and Die clear both flags. PreThrow raises only the throw flag and leaves the
    // swing as it was; other states change nothing.
    engine::Animator* third = ThirdPersonAnimator();
    switch (state) {
        case BaitState::Idle:
        case BaitState::Throw:
        case BaitState::Die:
            SetBoolOnBoth(firstPersonAnimator.get(), third, C::BaitSwingHash, false);
            SetBoolOnBoth(firstPersonAnimator.get(), third, C::BaitThrowHash, false);
            break;
        case BaitState::PreThrow:
            SetBoolOnBoth(firstPersonAnimator.get(), third, C::BaitThrowHash, true);
            break;
        default:
            break;
    }
}

// Each update also clears the throw flag, so a swing in progress cannot run together with a throw.
void ArmsAnimator::Bait_SwingUpdateAnim(bool canThrow) {
    engine::Animator* third = ThirdPersonAnimator();
    SetBoolOnBoth(firstPersonAnimator.get(), third, C::BaitSwingHash, canThrow);
    SetBoolOnBoth(firstPersonAnimator.get(), third, C::BaitThrowHash, false);
}

void ArmsAnimator::ApplyEmotion(EmotionPose pose) {
    if (engine::Animator* third = ThirdPersonAnimator()) third->SetFloat("Emotion", static_cast<float>(pose));
}

// The arms get the trigger on attaching and on detaching, the body on attaching only; on detaching
// the body sees just the bool.
void ArmsAnimator::SetZipLineAttach(bool attached) {
    if (firstPersonAnimator) {
        firstPersonAnimator->SetBool("ZipLineAttached", attached);
        firstPersonAnimator->SetTrigger("ZipLineAttachedTrigger");
    }
    if (engine::Animator* third = ActiveThird()) {
        third->SetBool("ZipLineAttached", attached);
        if (attached) third->SetTrigger("ZipLineAttachedTrigger");
    }
}

void ArmsAnimator::EatAnim(ItemType item) {
    // The item type comes first, so the trigger meets animators that already have the right item.
    // It is set even for items without an eating trigger.
    SetAnimItemType(static_cast<int32_t>(item));
    const int32_t trigger = EatTrigger(item);
    if (trigger == 0) return;
    if (firstPersonAnimator) firstPersonAnimator->SetTrigger(trigger);
    if (engine::Animator* third = ThirdPersonAnimator()) third->SetTrigger(trigger);
}

void ArmsAnimator::SetBlocked(bool blocked) {
    if (engine::Animator* third = ActiveThird()) third->SetBool("Blocked", blocked);
}

void ArmsAnimator::AllowInventory(bool allowed) {
    if (BaseUIManager* ui = BaseUIManager::Instance()) ui->SetCanUseInventory(allowed);
}

// Carries out a switch that ActiveItem has pending; if none is pending, the call changes nothing.
void ArmsAnimator::EnableActiveItem() {
    if (PlayerOwner && PlayerOwner->Inventory && PlayerOwner->Inventory->activeSlot)
        PlayerOwner->Inventory->activeSlot->EnableItem();
}

// Closes the gesture for the local player: nothing can be taken or used and the inventory is
// locked. CanTake and CanUse open their flags again, and UnBlocker or a gesture's end unlocks the
// inventory.
void ArmsAnimator::Blocker() {
    if (!IsLocalOwner()) return;
    canTake = false;
    canUse = false;
    AllowInventory(false);
}

void ArmsAnimator::CanTake() {
    if (IsLocalOwner()) canTake = true;
}

// Clears both the take and the place flag, so it can end either gesture, and then lets a pending
// item switch through.
void ArmsAnimator::TakeEnd() {
    if (!IsLocalOwner()) return;
    canTake = false;
    SetBoolBoth(C::ItemsTake, false);
    SetBoolBoth(C::ItemsPlace, false);
    EnableActiveItem();
}

void ArmsAnimator::CanUse() {
    if (IsLocalOwner()) canUse = true;
}

// Using and watering are separate flags on the animators but end together here.
void ArmsAnimator::UseEnd() {
    if (!IsLocalOwner()) return;
    canUse = false;
    SetBoolBoth(C::ItemsUse, false);
    SetBoolBoth(C::Watering, false);
}

// Unlocks only the inventory; canTake and canUse stay as they are.
void ArmsAnimator::UnBlocker() {
    if (IsLocalOwner()) AllowInventory(true);
}

void ArmsAnimator::SetButtons() {
    if (PlayerOwner && PlayerOwner->Inventory && PlayerOwner->Inventory->activeSlot)
        PlayerOwner->Inventory->activeSlot->SetButtons();
}

void ArmsAnimator::SetHandLeft() {
    if (PlayerOwner && PlayerOwner->hook) PlayerOwner->hook->SetHandL();
}

void ArmsAnimator::SetHandRight() {
    if (PlayerOwner && PlayerOwner->hook) PlayerOwner->hook->SetHandR();
}

// Puts the flags back to their idle values. Sequences already running are not stopped and may
// still change them, and the inventory lock is not touched.
void ArmsAnimator::ResetParams() {
    EatAnimNow = false;
    canTake = true;
    canUse = true;
    BlockChangeActiveItem = false;
}

bool ArmsAnimator::IsSelfAnimator(const engine::Animator& animator) const {
    if (!IsLocalOwner()) return true;
    const bool firstPersonView = PlayerOwner->isFirstPersonView;
    const engine::Animator* current =
        firstPersonView ? firstPersonAnimator.get() : thirdPersonAnimator_.get();
    return current == &animator;
}

void ArmsAnimator::FirstPersonGestureEnd() {
    if (IsLocalOwner()) AllowInventory(true);
    // The take window that CanTake opened halfway closes here.
    canTake = false;
    if (firstPersonAnimator) {
        firstPersonAnimator->SetBool(C::ItemsTake, false);
        firstPersonAnimator->SetBool(C::ItemsPlace, false);
    }
    // An item switch that waited for the gesture happens now, after the take and place flags are
    // down.
    EnableActiveItem();
    BlockChangeActiveItem = false;
}

void ArmsAnimator::ThirdPersonGestureEnd() {
    BlockChangeActiveItem = false;
    // Uses the kept body animator directly. ThirdPersonAnimator could return the first-person
    // arms, and this step is for the body alone.
    if (thirdPersonAnimator_ && thirdPersonAnimator_->isActiveAndEnabled()) {
        thirdPersonAnimator_->SetBool(C::ItemsTake, false);
        thirdPersonAnimator_->SetBool(C::ItemsPlace, false);
    }
}

// Plays one gesture on a shared timeline. With a first-person length of 1.2 and a body length of
// 1.5, Blocker runs at 0, CanTake and the middle action at 0.6, the arms finish at 1.2 and the
// body at 1.5. Both ends release BlockChangeActiveItem, so the shorter clip decides when the item
// may change again.
void ArmsAnimator::RunGesture(std::string_view id, int32_t parameter, bool startFirst, float firstLength,
                              float thirdLength, Action start, Action middle) {
    BlockChangeActiveItem = true;
    SetBoolBoth(parameter, true);
    // Here the start action runs inside the call itself, before the inventory is locked; otherwise
    // it waits for the sequence and runs after Blocker.
    if (startFirst && start) start();
    // The callbacks run later, when the arms may already be gone, so each one tests this reference
    // first.
    const engine::Ref<ArmsAnimator> self(*this);
    engine::Sequence sequence = engine::Tweens::MakeSequence();
    // If the start action has already run, an empty one is captured, so it cannot run twice.
    sequence.InsertCallback(0.0f, [self, start = startFirst ? Action() : std::move(start)] {
        if (!self) return;
        self->Blocker();
        if (start) start();
    });
    sequence.InsertCallback(firstLength / 2.0f, [self, middle = std::move(middle)] {
        if (!self) return;
        self->CanTake();
        if (middle) middle();
    });
    sequence.InsertCallback(firstLength, [self] {
        if (self) self->FirstPersonGestureEnd();
    });
    sequence.InsertCallback(thirdLength, [self] {
        if (self) self->ThirdPersonGestureEnd();
    });
    sequence.SetTarget(gameObject());
    // TakeAnimation passes no id, and its sequence stays unnamed.
    if (!id.empty()) sequence.SetId(std::string(id));
}

void ArmsAnimator::PlaceAnimation(Action start, Action middle) {
    // Placing runs its start action at once, in contrast to TakeAnimation, which leaves it to the
    // sequence.
    RunGesture("PlaceAnimation", C::ItemsPlace, true, lengthPlaceAnimation, placeAnim3dLength,
               std::move(start), std::move(middle));
}

void ArmsAnimator::TakeAnimation(Action start, Action middle) {
    RunGesture({}, C::ItemsTake, false, lengthTakeAnimation, takingAnimation3d, std::move(start),
               std::move(middle));
}

// Has its own sequence instead of RunGesture because the weapon is put away for the length of the
// gesture and CaptainWelcome needs a different clean-up on each animator. It does not set
// BlockChangeActiveItem.
void ArmsAnimator::CaptainWelcomeAnimation(Action start, Action middle) {
    SetWelcomeAnim(true);
    const engine::Ref<ArmsAnimator> self(*this);
    const float length = lengthWelcomeAnimation;
    engine::Sequence sequence = engine::Tweens::MakeSequence();
    sequence.InsertCallback(0.0f, [self, start = std::move(start)] {
        if (!self) return;
        // The weapon goes before the caller's start action, so that action already finds the hands
        // free.
        if (self->PlayerOwner) self->PlayerOwner->DisableWeapon();
        self->Blocker();
        if (start) start();
    });
    sequence.InsertCallback(length / 2.0f, [self, middle = std::move(middle)] {
        if (!self) return;
        self->CanTake();
        if (middle) middle();
    });
    sequence.InsertCallback(length, [self] {
        if (!self) return;
        // The weapon comes back first and the active item is equipped last, once the trigger has
        // been cleared.
        if (self->PlayerOwner) self->PlayerOwner->EnableWeapon();
        self->AllowInventory(true);
        self->canTake = false;
        if (self->firstPersonAnimator) self->firstPersonAnimator->ResetTrigger(C::CaptainWelcome);
        self->EnableActiveItem();
    });
    sequence.InsertCallback(length, [self] {
        if (!self) return;
        // The body keeps its bool until it is cleared, so without this the captain would go on
        // greeting.
        if (engine::Animator* third = self->ActiveThird()) third->SetBool(C::CaptainWelcome, false);
    });
    sequence.SetTarget(gameObject());
}

// Puts the bow into its attack start first, so the gesture is tried in the middle of an attack,
// without any start or middle action.
void ArmsAnimator::CaptainWelcomeAnimTest() {
    if (PlayerOwner && PlayerOwner->bow) PlayerOwner->bow->ChangeState(Bow::BowState::AttackingStart);
    CaptainWelcomeAnimation({}, {});
}

void ArmsAnimator::ShowItem(ItemType type, engine::Animator& /*animator*/) {
    if (!PlayerOwner) return;
    Player& owner = *PlayerOwner;
    // Another player's arms are reset and then always show the item. The local player's show it
    // only in the Stay or Fly state; in other states the call does nothing.
    if (!owner.IsLocal()) {
        owner.ResetPlayer();
    } else if (owner.CurrentState() != PlayerState::Stay && owner.CurrentState() != PlayerState::Fly) {
        return;
    }
    if (type == ItemType::HookWithRope || type == ItemType::HookWithRopeDurable) {
        // The hook is handled apart from the other tools because it has to be told whether the
        // durable rope is used.
        if (owner.hook) owner.hook->OnActivate(type == ItemType::HookWithRopeDurable);
        return;
    }
    if (type == ItemType::CupFull) {
        // The full cup is only an object to switch on, with no activation of its own.
        if (owner.cupWater) owner.cupWater->gameObject().SetActive(true);
        return;
    }
    if (Torvane::Weapons::PlayerBaseWeapon* tool = owner.ToolForItem(type)) tool->OnActivate();
}

// Unlike ShowItem this does not look at the player's state, so an item can be put away at a moment
// when it could not be taken out.
void ArmsAnimator::HideItem(ItemType type, engine::Animator& /*animator*/) {
    if (!PlayerOwner) return;
    Player& owner = *PlayerOwner;
    if (type == ItemType::CupFull) {
        if (owner.cupWater) owner.cupWater->gameObject().SetActive(false);
        return;
    }
    if (type == ItemType::HookWithRope || type == ItemType::HookWithRopeDurable) {
        if (owner.hook) owner.hook->OnDeactivate();
        return;
    }
    if (Torvane::Weapons::PlayerBaseWeapon* tool = owner.ToolForItem(type)) tool->OnDeactivate();
}

// EatEnd must follow with the same food type, as it looks up the hand object again from its
// argument.
void ArmsAnimator::EatBegin(ItemType foodType) {
    EatAnimNow = true;
    if (PlayerOwner)
        if (BaseFoodHandItem* food = HandFoodOf(*PlayerOwner, foodType)) food->OnActivate();
}

void ArmsAnimator::EatEnd(ItemType foodType) {
    // Cleared before the lookups, so eating ends even for a food without a hand object.
    EatAnimNow = false;
    if (PlayerOwner)
        if (BaseFoodHandItem* food = HandFoodOf(*PlayerOwner, foodType)) food->OnEndEatAnimation();
}

void ArmsAnimator::EatDrinkSound(ItemType foodType) {
    const engine::Guid* sound = EatSound(foodType);
    AudioManager* audio = AudioManager::Instance();
    // Stays silent for items without a sound or while there is no audio manager.
    if (sound && audio) audio->PlayAtPosition(*sound, gameObject());
}

// Swaps the rod for the catch on the local player's screen: the rod's mesh and the fish on the
// cork disappear and the caught fish appears in the hand. EndTakeFishAnim puts the rod back.
void ArmsAnimator::StartTakeFishAnim() {
    if (!IsLocalOwner()) return;
    FishingRod* rod = PlayerOwner->ActiveFishingRod();
    if (!rod) return;
    rod->ToggleMeshRenderer(false);
    for (FishData& fish : rod->FishDatas) {
        if (fish.fishInCork) fish.fishInCork->SetActive(false);
        // Each entry is set, not only the matching one, so a fish from an earlier catch cannot
        // stay in the hand.
        if (fish.fishInHand) fish.fishInHand->SetActive(fish.fishType == rod->currentFishTaken);
    }
}

void ArmsAnimator::EndTakeFishAnim() {
    FishingRod* rod = PlayerOwner ? PlayerOwner->ActiveFishingRod() : nullptr;
    if (!rod) return;
    // Ends the fishing for any owner; only the visible part below is limited to the local player.
    rod->fishing = false;
    if (!IsLocalOwner()) return;
    rod->ToggleMeshRenderer(true);
    for (FishData& fish : rod->FishDatas)
        if (fish.fishInHand) fish.fishInHand->SetActive(false);
    // Comes last, when the rod is visible again and the hand is empty.
    rod->SetAnimationTakenFish(false);
}
