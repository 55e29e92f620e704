/*
 * Previews the trade course from the shared course calculation, so the drawing follows the same
 * numbers. Besides returning shapes, the drawing call moves the two marker transforms in the
 * scene.
 */
#include "game/guided/devtools/TestDovo.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/trade/TradeDovoCourse.hpp"

Torvane::Building::BasePoolingBuilding* TestDovo::GetNearestFloor(const engine::Vector3& position,
                                                                  float xLimit) const {
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    return saves ? trade_course::OutermostMooringPiece(saves->SavingData, isLeftSide, position, xLimit)
                 : nullptr;
}

EditorGizmos TestDovo::Gizmos() {
    const auto courses = trade_course::PassingCourses(pathLength, yMovememnt, howLongFromDovoLeft);
    // The pair holds the left side's course at 0 and the right side's at 1.
    const TradeShipDovoPathInfo& course = courses[isLeftSide ? 0 : 1];
    EditorGizmos gizmos;
    gizmos.lines.push_back({course.spawnPoint, course.despawnPoint, engine::color::green});
    // Clamping keeps the marker between the end points: 0.25 is a quarter of the way, and 1.5
    // counts as 1.
    if (tradeDovoTest)
        tradeDovoTest->SetPosition(
            glm::mix(course.spawnPoint, course.despawnPoint, std::clamp(lerpPos, 0.0f, 1.0f)));
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!stopOnDovo || !saves) return gizmos;
    for (const SBIPier& pier : saves->SavingData.piers) {
        // Piers without a placed object are passed over; the first one that has it decides the
        // marker and ends the search.
        if (!pier.Transform) continue;
        // For a pier at z 10 the marker stands at 16 on the left side and at 4 on the right.
        const engine::Vector3 side{0.0f, 0.0f, isLeftSide ? kPierStandOff : -kPierStandOff};
        stopOnDovo->SetPosition(pier.Transform->transform().position() + side);
        break;
    }
    return gizmos;
}
