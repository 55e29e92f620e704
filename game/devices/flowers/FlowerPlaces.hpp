#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/devices/flowers/FlowerPlace.hpp"

namespace Torvane::Building {
class PotBaseBuilding;
class VaseBaseBuilding;
}  // namespace Torvane::Building

// The pot's flower place: it shows the Strelitzia model only.
class PotFlowerPlace : public FlowerPlace {
public:
    engine::Ref<Torvane::Building::PotBaseBuilding> building;
    engine::Ref<engine::SceneObject> strelitziaFlower;

    void Load(FlowerType type);
    void UpdateView(FlowerType type);
    // The piece went back to the pool: no flower shows.
    void OnPieceDeactivated() { UpdateView(FlowerType::None); }

protected:
    void OnFlowerChanged() override;
};

// The vase's flower place: it shows the Poinsettia and the Herbar models.
class VaseFlowerPlace : public FlowerPlace {
public:
    engine::Ref<Torvane::Building::VaseBaseBuilding> building;
    engine::Ref<engine::SceneObject> Poinsettia;
    engine::Ref<engine::SceneObject> Herbar;

    void Load(FlowerType type);
    void UpdateView(FlowerType type);
    void OnPieceDeactivated() {}

protected:
    void OnFlowerChanged() override;
};
