/*
 * Switches the tutorial's limits on the world's square and triangular floors and has the floors
 * test their overlap with others. `ToggleTutorialLimitFloor` records the wanted state at once and
 * leaves the work to a routine at the end of the frame, which switches first and tests afterwards.
 * `UpdateTutorialLimiters` only repeats the test, at once and on every listed floor. Both read the
 * floors from the world document and do nothing without one.
 */
#include <vector>

#include "engine/tasks/Waits.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/building/pieces/FloorTutorialLimit.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/saveload/SavingData.hpp"

namespace {

using Torvane::Building::FloorBaseBuilding;
using Torvane::Building::FloorTriangleBaseBuilding;

// The cast yields null for an empty reference as well as for a building of another type, so such
// records are passed over.
template <class Floor, class List>
void TestFloors(const List* records) {
    if (!records) return;
    for (const auto& record : *records)
        if (auto* floor = dynamic_cast<Floor*>(record.baseBuilding.get())) floor->TestIntersectOtherFloor();
}

// Every limit of each listed floor switched; the floors switched on join `switchedOn`.
template <class Floor, class List, class Limits>
void SwitchLimits(const List* records, Limits Floor::*limits, bool active,
                  std::vector<engine::Ref<Floor>>& switchedOn) {
    if (!records) return;
    for (const auto& record : *records) {
        auto* floor = dynamic_cast<Floor*>(record.baseBuilding.get());
        if (!floor) continue;
        Torvane::Building::SetLimitsEnabled(floor->*limits, active);
        if (active) switchedOn.emplace_back(*floor);
    }
}

}  // namespace

void TutorialManager::ToggleTutorialLimitFloor(bool active) {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // On an island `limitFloor` keeps its earlier value too; a missing game manager does not stop
    // the switch.
    if (game && game->IsIsland) return;
    limitFloor = active;
    StartRoutine(ToggleTutorialLimitFloorCor(active));
}

engine::Routine TutorialManager::ToggleTutorialLimitFloorCor(bool active) {
    co_await engine::WaitForEndOfFrame();
    // Looked up after the wait, so the routine works on the document that is current when it
    // resumes.
    const SavingData* world = Torvane::Building::BasePoolingBuilding::WorldDocument();
    if (!world) co_return;
    std::vector<engine::Ref<FloorBaseBuilding>> squares;
    std::vector<engine::Ref<FloorTriangleBaseBuilding>> triangles;
    SwitchLimits(SavingData::ListOf(world->floors), &FloorBaseBuilding::tutorialLimites, active, squares);
    SwitchLimits(SavingData::ListOf(world->floorTriangles), &FloorTriangleBaseBuilding::_floorTutorialLimit,
                 active, triangles);
    // Testing waits until the limits of both shapes are on; tested during the switching, an early
    // floor would meet neighbours whose limits were still off. With three squares and two
    // triangles switched on, five floors are tested; when switching off, both lists stay empty and
    // none is.
    for (const auto& floor : squares)
        if (floor) floor->TestIntersectOtherFloor();
    for (const auto& floor : triangles)
        if (floor) floor->TestIntersectOtherFloor();
}

void TutorialManager::UpdateTutorialLimiters() {
    const SavingData* world = Torvane::Building::BasePoolingBuilding::WorldDocument();
    if (!world) return;
    TestFloors<FloorBaseBuilding>(SavingData::ListOf(world->floors));
    TestFloors<FloorTriangleBaseBuilding>(SavingData::ListOf(world->floorTriangles));
}
