#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/devices/fireplace/FireplaceFood.hpp"
#include "game/devices/furnace/BurnerFire.hpp"

class DoorInteractionObject;
struct SBIBaker;

namespace Torvane::Building {

// The baking oven's state: burners that bake over a wood fire, which burns only while raw food
// lies inside, twice as fast with every door closed. No rain rule and no fat; the oven keeps
// its records fresh at its own events.
class Baker : public engine::Behaviour {
public:
    static constexpr float TIME_FIRE_PER_WOOD = BurnerFire::kSecondsPerLog;
    static constexpr float TIME_MULTIPLAYER_CLOSED_DOORS = 2.0f;
    static constexpr int32_t kFullFire = 3;  // logs from which every flame shows

    BurnerFire::Objects woods;
    BurnerFire::Objects fireParticles;
    engine::Ref<engine::SceneObject> fireplaceSteam;
    std::vector<engine::Ref<DoorInteractionObject>> doors;
    BurnerFire::Burners BurnerFurnaces;
    int32_t woodCapacity = 0;
    float timerFire = 0.0f;
    std::shared_ptr<const FireplaceFood> _possibleFoods;
    bool lastFrameFired = false;
    float multiplayerCook = TIME_MULTIPLAYER_CLOSED_DOORS;

    // Every oven record of the world document copies its oven.
    static void RefreshRecords();

    void UpdateCockingTimeMult();
    // A door reported its state: on set-up (`onInitState`) silently, after a use with its sound.
    void OnChangeStateDoor(bool onInitState);
    void PlaySoundDoor();
    void AddWood();
    bool CanAddWood() const { return woodCapacity < static_cast<int32_t>(woods.size()); }
    void AddFood(ItemType type, BurnerFurnaceBig& burner);
    BurnerFurnaceBig* GetEmptyBurner() const { return BurnerFire::FirstEmpty(BurnerFurnaces); }
    BurnerFurnaceBig* GetCookedFood() const { return BurnerFire::FirstCooked(BurnerFurnaces); }
    bool HasCockedFood() const { return GetCookedFood() != nullptr; }
    bool HasRawFood() const;
    std::vector<std::shared_ptr<BurnerFurnaceBigModel>> GetBurnerModels() const {
        return BurnerFire::Models(BurnerFurnaces);
    }
    bool HasActiveFire() const { return BurnerFire::AnyShown(fireParticles); }
    void SetFireParticleActive(bool on);
    void UpdateWoodsFire();
    void UpdateAfterLoad();
    void Reset();
    void Load(const SBIBaker& record);
    void WriteTo(SBIBaker& record) const;

protected:
    void OnEnable() override { UpdateCockingTimeMult(); }
    void Update() override;

private:
    void Burn(float deltaTime);
};

}  // namespace Torvane::Building
