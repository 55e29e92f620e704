/*
 * Turns animator parameter names into integer ids with the engine's string hash and stores them in
 * the static members of PlayerAnimConstant. The definitions run during static initialization, from
 * top to bottom, and none reads another, so their order within the list is free. A static
 * initializer in another source file may run earlier and read zero; code that runs after static
 * initialization sees the hashed values.
 */
#include "game/player/PlayerAnimConstant.hpp"

#include "engine/anim/Animator.hpp"

namespace {

// The text goes to the hash unchanged, so case, underscores and spelling all count. The unnamed
// namespace keeps this short name from clashing with an Id in another source file.
int32_t Id(const char* name) {
    return engine::Animator::StringToHash(name);
}

}  // namespace

// The member name and the hashed text differ here. The text selects the parameter, so renaming the
// member is harmless once its uses follow, while editing the string gives a different id.
const int32_t PlayerAnimConstant::SwimingMoveMultiply = Id("SwimingSpeedMult");
const int32_t PlayerAnimConstant::Move = Id("Move");
const int32_t PlayerAnimConstant::Sprint = Id("Sprint");
const int32_t PlayerAnimConstant::HammerBuild = Id("Hammer_Build");
const int32_t PlayerAnimConstant::AxeDestroy = Id("Axe_Destroy");
const int32_t PlayerAnimConstant::ItemsUse = Id("Items_Use");
const int32_t PlayerAnimConstant::Sleep = Id("Sleep");
const int32_t PlayerAnimConstant::Watering = Id("Watering");
const int32_t PlayerAnimConstant::ItemsPlace = Id("Items_Place");
const int32_t PlayerAnimConstant::ItemsTake = Id("Items_Take");
const int32_t PlayerAnimConstant::Attack = Id("Attack");
// The single m is part of the hashed text, here and in SwimingClimbDovo; respelling the string
// alone would address another parameter.
const int32_t PlayerAnimConstant::Swiming = Id("Swiming");
const int32_t PlayerAnimConstant::SwimingClimbDovo = Id("SwimingClimbDovo");
const int32_t PlayerAnimConstant::FishingRodStartCatch = Id("FishingRod_StartCatch");
const int32_t PlayerAnimConstant::FishingRodCatchItemType = Id("FishingRod_CatchItemType");
const int32_t PlayerAnimConstant::FishingRodFishCatch = Id("FishingRod_FishCatch");
const int32_t PlayerAnimConstant::FishingRodRodSwing = Id("FishingRod_RodSwing");
const int32_t PlayerAnimConstant::FishingRodRodPull = Id("FishingRod_RodPull");
const int32_t PlayerAnimConstant::ItemTypeAnimation = Id("ItemType");
const int32_t PlayerAnimConstant::EatWaterBottle = Id("Eat_WaterBottle");
const int32_t PlayerAnimConstant::EatCabbage = Id("Eat_Cabbage");
const int32_t PlayerAnimConstant::EatCannedFood = Id("Eat_CannedFood");
const int32_t PlayerAnimConstant::EatCarrot = Id("Eat_Carrot");
const int32_t PlayerAnimConstant::EatCoconutOpen = Id("Eat_CoconutOpen");
const int32_t PlayerAnimConstant::EatPotato = Id("Eat_Potato");
const int32_t PlayerAnimConstant::EatCupFull = Id("Eat_CupFull");
const int32_t PlayerAnimConstant::EatFish = Id("Eat_Fish");
const int32_t PlayerAnimConstant::EatShark = Id("Eat_Shark");
const int32_t PlayerAnimConstant::EatAnimalMeat = Id("Eat_AnimalMeat");
const int32_t PlayerAnimConstant::HealBandage = Id("Heal_Bandage");
const int32_t PlayerAnimConstant::ExtinguisherUse = Id("Extinguisher_Use");
const int32_t PlayerAnimConstant::FlashlightReload = Id("Flashlight_Reload");
// The Hash ending belongs to the member name only; the hashed text is plain HookSwing.
const int32_t PlayerAnimConstant::HookSwingHash = Id("HookSwing");
const int32_t PlayerAnimConstant::HookThrowHash = Id("HookThrow");
const int32_t PlayerAnimConstant::HookIdleHash = Id("HookIdle");
const int32_t PlayerAnimConstant::HookPull = Id("HookPull");
const int32_t PlayerAnimConstant::SignalPistolShoot = Id("SignalPistol_Shoot");
const int32_t PlayerAnimConstant::SignalPistolReload = Id("SignalPistol_Reload");
const int32_t PlayerAnimConstant::Jumping = Id("Jumping");
const int32_t PlayerAnimConstant::IsDead = Id("IsDead");
const int32_t PlayerAnimConstant::CaptainWelcome = Id("Captain_Welcome");
const int32_t PlayerAnimConstant::BaitSwingHash = Id("BaitSwing");
const int32_t PlayerAnimConstant::BaitThrowHash = Id("BaitThrow");
const int32_t PlayerAnimConstant::Sit = Id("Sit");
const int32_t PlayerAnimConstant::EatBread = Id("Eat_Bread");
// Hashed from its own text, so this id is separate from Sleep, as SitItem is from Sit.
const int32_t PlayerAnimConstant::SleepItem = Id("SleepItem");
const int32_t PlayerAnimConstant::SitItem = Id("SitItem");
const int32_t PlayerAnimConstant::Climbing = Id("Climbing");
