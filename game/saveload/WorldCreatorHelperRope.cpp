/*
 * Hangs ropes for the world's saved zip-line connections. For each connection the two ids are
 * looked up among the saved posts, a line with two points is drawn between the buildings found,
 * and the rope's object is kept in the connection as its live cable. The posts' buildings must
 * already exist, because the lookup reaches them through their records.
 */
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "game/devices/zipline/ZipLineBaseBuilding.hpp"
#include "game/devices/zipline/ZipLineRendererBaker.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "game/utils/assets/GameplayConst.hpp"

using Torvane::Building::ZipLineBaseBuilding;

namespace {

constexpr float kRopeWidth = 0.13f;

}  // namespace

void WorldCreatorHelper::ConnectZipLines(const GameplayConst& gameplayConst) {
    for (ZipLineConnection& connection : _savingData.zipLineConnections) {
        engine::Transform* rope = CreateRope(FindZipLineBuilding(connection.from),
                                             FindZipLineBuilding(connection.to), gameplayConst);
        connection.cable = rope ? &rope->gameObject() : nullptr;
    }
}

// The first record with the id decides: if its building is absent or of another type, the cast
// gives null and later records are not tried.
ZipLineBaseBuilding* WorldCreatorHelper::FindZipLineBuilding(int32_t id) const {
    const std::vector<SBIZipLine>* posts = SavingData::ListOf(_savingData.zipBases);
    if (!posts) return nullptr;
    for (const SBIZipLine& record : *posts)
        if (record.id == id) return dynamic_cast<ZipLineBaseBuilding*>(record.baseBuilding.get());
    return nullptr;
}

engine::LineRenderer& WorldCreatorHelper::CreateRope(const GameplayConst& gameplayConst) {
    auto& line = engine::SceneObject::Create("ZipLine").AddComponent<engine::LineRenderer>();
    line.SetUseWorldSpace(true);
    // No points until both ends are known; the other overload sets two.
    line.SetPositionCount(0);
    line.SetStartWidth(kRopeWidth);
    line.SetEndWidth(kRopeWidth);
    if (gameplayConst.zipLinesRopeMaterial) line.SetSharedMaterial(gameplayConst.zipLinesRopeMaterial);
    return line;
}

engine::Transform* WorldCreatorHelper::CreateRope(ZipLineBaseBuilding* from, ZipLineBaseBuilding* to,
                                                  const GameplayConst& gameplayConst) {
    // Checked before anything is made, so a missing end leaves no stray line object behind.
    if (!from || !to) return nullptr;
    engine::LineRenderer& line = CreateRope(gameplayConst);
    line.SetPositionCount(2);
    line.SetPosition(0, from->LinePointPosition());
    line.SetPosition(1, to->LinePointPosition());
    line.gameObject()
        .AddComponent<ZipLineRendererBaker>()
        .CreateMesh(*from, *to)
        .AddInteractionTrigger(*from, *to, gameplayConst);
    return &line.transform();
}
