#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Renderer.hpp"
#include "game/devices/garden/GardenBoxCell.hpp"
#include "game/saveload/GameConfig.hpp"

struct SBIGardenBox;

// A garden box: dirt, then seeds cell by cell; crops grow only while the box is wet, from a
// watering or from rain on an uncovered box. Every peer grows its own copy.
class GardenBoxController : public engine::Behaviour {
public:
    static constexpr float kRoofRayLength = 5.0f;
    static constexpr float kRoofCheckMinSeconds = 1.5f;
    static constexpr float kRoofCheckMaxSeconds = 3.1f;

    engine::Ref<engine::Transform> bucketAnimTarget;
    bool isBig = false;
    std::vector<GardenBoxCell> cells;
    bool hasDirt = false;
    engine::Ref<engine::SceneObject> dirt;
    engine::Ref<engine::Renderer> dirtMeshRenderer;
    float wetTimer = 0.0f;
    float roofCheckTimer = 0.0f;
    bool hasRoof = false;
    bool changedMaterialDirtOnRain = false;

    void SetGrowingSpeed(::SpeedGrowing speed);
    void CheckHasRoof();
    void SetWetMaterial(bool wet);

    bool CanAddDirt() const { return !hasDirt; }
    void AddDirt();
    bool CanAddSeeds() const;
    void AddSeeds(GardenCellType type);
    bool CanAddWater() const { return hasDirt && wetTimer <= 0.0f; }
    void AddWater();
    bool CanTakeGrowFood() const;
    // The first ripe cell in cell order, or none.
    GardenBoxCell* GetFinishFoodCellBox();
    // Some cell has a crop sown.
    bool HasCrops() const;

    void LoadModel(const SBIGardenBox& record);
    std::vector<std::shared_ptr<GardenBoxCellModel>> GetModels() const;
    void Reset();

protected:
    void Update() override;
};
