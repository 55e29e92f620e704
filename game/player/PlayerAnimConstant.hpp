/*
 * Declares the integer ids by which animator parameters are addressed, so that callers need not
 * hash or repeat the names themselves. The class holds static data alone, and no instance is
 * needed to read it.
 */
#pragma once

#include <cstdint>

// The animation system's ids of the arms' and body's parameter names, computed once.
class PlayerAnimConstant {
public:
    // With no initializer here, the values are not constant expressions for the including files
    // and cannot serve as case labels or template arguments. A new id needs a declaration here and
    // a definition with its text in the source file; an id that is used but not defined fails at
    // link time.
    static const int32_t SwimingMoveMultiply;
    static const int32_t Move;
    static const int32_t Sprint;
    static const int32_t HammerBuild;
    static const int32_t AxeDestroy;
    static const int32_t ItemsUse;
    static const int32_t Sleep;
    static const int32_t Watering;
    static const int32_t ItemsPlace;
    static const int32_t ItemsTake;
    static const int32_t Attack;
    static const int32_t Swiming;
    static const int32_t SwimingClimbDovo;
    static const int32_t FishingRodStartCatch;
    static const int32_t FishingRodCatchItemType;
    static const int32_t FishingRodFishCatch;
    static const int32_t FishingRodRodSwing;
    static const int32_t FishingRodRodPull;
    static const int32_t ItemTypeAnimation;
    static const int32_t EatWaterBottle;
    static const int32_t EatCabbage;
    static const int32_t EatCannedFood;
    static const int32_t EatCarrot;
    static const int32_t EatCoconutOpen;
    static const int32_t EatPotato;
    static const int32_t EatCupFull;
    static const int32_t EatFish;
    static const int32_t EatShark;
    static const int32_t EatAnimalMeat;
    static const int32_t HealBandage;
    static const int32_t ExtinguisherUse;
    static const int32_t FlashlightReload;
    static const int32_t HookSwingHash;
    static const int32_t HookThrowHash;
    static const int32_t HookIdleHash;
    static const int32_t HookPull;
    static const int32_t SignalPistolShoot;
    static const int32_t SignalPistolReload;
    static const int32_t Jumping;
    static const int32_t IsDead;
    static const int32_t CaptainWelcome;
    static const int32_t BaitSwingHash;
    static const int32_t BaitThrowHash;
    static const int32_t Sit;
    static const int32_t EatBread;
    static const int32_t SleepItem;
    static const int32_t SitItem;
    static const int32_t Climbing;
};
