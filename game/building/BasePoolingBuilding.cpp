#include "game/building/BasePoolingBuilding.hpp"

#include "game/saveload/SavingBuildableItem.hpp"

namespace Torvane::Building {

void BasePoolingBuilding::OnDeactivated() {
    removed = false;
    id = 0;
}

void BasePoolingBuilding::OnTravelIsland() {
    removed = false;
}

void BasePoolingBuilding::Load(const SavingBuildableItem& record) {
    OnActivated();
    id = record.id;
}

}  // namespace Torvane::Building
