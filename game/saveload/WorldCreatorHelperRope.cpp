#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "game/devices/ZipLineBaseBuilding.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "game/utils/assets/GameplayConst.hpp"

namespace {

constexpr float kRopeWidth = 0.13f;

}  // namespace

engine::LineRenderer& WorldCreatorHelper::CreateRope(const GameplayConst& gameplayConst) {
    auto& line = engine::SceneObject::Create("ZipLine").AddComponent<engine::LineRenderer>();
    line.SetUseWorldSpace(true);
    line.SetPositionCount(0);
    line.SetStartWidth(kRopeWidth);
    line.SetEndWidth(kRopeWidth);
    if (gameplayConst.zipLinesRopeMaterial) line.SetSharedMaterial(gameplayConst.zipLinesRopeMaterial);
    return line;
}

engine::Transform* WorldCreatorHelper::CreateRope(const Torvane::Building::ZipLineBaseBuilding* from,
                                                  const Torvane::Building::ZipLineBaseBuilding* to,
                                                  const GameplayConst& gameplayConst) {
    if (!from || !to) return nullptr;
    engine::LineRenderer& line = CreateRope(gameplayConst);
    line.SetPositionCount(2);
    line.SetPosition(0, from->LinePointPosition());
    line.SetPosition(1, to->LinePointPosition());
    return &line.transform();
}
