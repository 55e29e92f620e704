#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/saveload/SavingData.hpp"

namespace {

template <class Floor, class List>
void TestFloors(const List* records) {
    if (!records) return;
    for (const auto& record : *records)
        if (auto* floor = dynamic_cast<Floor*>(record.baseBuilding.get())) floor->TestIntersectOtherFloor();
}

}  // namespace

void TutorialManager::UpdateTutorialLimiters() {
    const SavingData* world = Torvane::Building::BasePoolingBuilding::WorldDocument();
    if (!world) return;
    TestFloors<Torvane::Building::FloorBaseBuilding>(SavingData::ListOf(world->floors));
    TestFloors<Torvane::Building::FloorTriangleBaseBuilding>(SavingData::ListOf(world->floorTriangles));
}
