/*
 * Turns a saved building layout into a live raft and later gives its pieces back. Initialize
 * builds the pieces first, since the chest loot, the boarding box and the final switches all
 * search the raft's children for what the build placed there. The movement component supplies the
 * body object and the view id when there is one. `built_` joins both ends: it is set once the
 * setup has finished and cleared when the pieces are returned, by a despawn or by the object being
 * disabled.
 */
#include "game/world/LostDovo.hpp"

#include <stdexcept>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Random.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Bounds.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/building/moving/MovableBuildingTrigger.hpp"
#include "game/building/pieces/FloorTutorialLimit.hpp"
#include "game/building/removing/ForeignDocument.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "game/trade/WelcomeDovoTrigger.hpp"
#include "game/utils/assets/GameplayConst.hpp"
#include "game/utils/assets/z_AssetRegistry.hpp"
#include "game/world/WaveObjectMover.hpp"
#include "game/world/lostrafts/LostDovoChestLoot.hpp"
#include "game/world/lostrafts/LostDovoMovement.hpp"

namespace Torvane::LostRafts {

namespace {

using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::PoolDestructionObject;

constexpr int32_t kQuarterTurns = 3;

}  // namespace

void LostDovo::Initialize() {
    if (built_) return;
    LostDovoMovement* movement = DovoMovement();
    // Seeded before the loot and the turn are drawn, so peers with the same view id start the
    // engine's generator at the same point; without a movement the seed is 0.
    engine::SharedRandom().Seed(static_cast<uint32_t>(movement ? movement->NetViewId() : 0));
    if (!_savingDataWrapper) throw std::runtime_error("_saving data isn't defined");
    // The body stays hidden until the start shows it; the raft's own object keeps its view alive.
    if (&Holder() != &gameObject()) Holder().SetActive(false);
    // The build happens at the origin without rotation; the quarter turn comes later, so it
    // carries the finished pieces along.
    transform().SetPositionAndRotation(engine::vec3::zero, engine::kIdentityRotation);
    BuildPieces();
    FillChests();
    // The upper end is exclusive: draws of 0, 1 and 2 give 0, 90 and 180 degrees.
    transform().SetRotation(
        engine::Euler(0.0f, static_cast<float>(engine::SharedRandom().Range(0, kQuarterTurns) * 90), 0.0f));
    AddBoardingBox();
    PreparePieces();
    built_ = true;
}

void LostDovo::BuildPieces() {
    savingData_ = _savingDataWrapper->savingData;
    WorldCreatorHelper builder(savingData_, false);
    builder.SetContainer(&Holder().transform());
    // Building ids move up by the world's last floor id plus `idOffset`, so with 40 and 100 they
    // gain 140, which keeps them off the floor ids the world already uses.
    if (const SaveLoadManager* saves = SaveLoadManager::Instance())
        builder.AddOffsetIdAllBuildings(saves->SavingData.floorLastId + idOffset);
    builder.Build();
    z_AssetRegistry* registry = z_AssetRegistry::Instance();
    // A missing registry or unloaded constants fall back to a default-built set, so the zip lines
    // are connected either way.
    const GameplayConst* loaded = registry ? registry->GetSync<GameplayConst>("") : nullptr;
    const GameplayConst defaults;
    builder.ConnectZipLines(loaded ? *loaded : defaults);
}

engine::SceneObject& LostDovo::Holder() {
    const LostDovoMovement* movement = DovoMovement();
    return movement && movement->body ? *movement->body : gameObject();
}

void LostDovo::FillChests() {
    FillLostDovoChests(GetComponentsInChildren<Chest>(true), _chestContent);
}

void LostDovo::AddBoardingBox() {
    engine::SceneObject& holder = Holder();
    auto& box = holder.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    WelcomeDovoTrigger& boarding = holder.AddComponent<WelcomeDovoTrigger>();
    boarding.trigger = box;
    welcomeDovoTrigger = boarding;
    // Sized in the raft's own axes, so that a quarter turn keeps the box on the pieces.
    const std::vector<BasePoolingBuilding*> pieces = GetComponentsInChildren<BasePoolingBuilding>(true);
    const engine::Transform& space = holder.transform();
    // The box grows from the mean of the piece positions, not from the origin, which would
    // otherwise always lie inside it: pieces at x 2, 4 and 9 have the mean 5 and give 2 to 9
    // rather than 0 to 9. Without pieces the division is skipped and the box stays a point at the
    // origin until the margin widens it.
    engine::Vector3 centre{0.0f};
    for (const BasePoolingBuilding* piece : pieces)
        centre += space.InverseTransformPoint(piece->transform().position());
    if (!pieces.empty()) centre /= static_cast<float>(pieces.size());
    engine::Bounds bounds{centre, engine::vec3::zero};
    for (const BasePoolingBuilding* piece : pieces)
        bounds.Encapsulate({space.InverseTransformPoint(piece->transform().position()), engine::vec3::zero});
    bounds.Expand(kBoardingMargin);
    boarding.SetSize(bounds);
}

void LostDovo::PreparePieces() {
    for (WaveObjectMover* mover : GetComponentsInChildren<WaveObjectMover>(true)) mover->SetEnabled(false);
    const LostDovoMovement* movement = DovoMovement();
    const int32_t viewId = movement ? movement->NetViewId() : 0;
    for (BasePoolingBuilding* piece : GetComponentsInChildren<BasePoolingBuilding>(true))
        piece->SetUseCustomSavingData(true);
    destructionObjects.clear();
    for (PoolDestructionObject* destruction : GetComponentsInChildren<PoolDestructionObject>(true)) {
        // The address of this raft's own record goes out here, so `savingData_` must stay in place
        // until ReturnPieces has run.
        destruction->SetUseCustomSavingData(true, &savingData_, viewId);
        destructionObjects.emplace_back(*destruction);
    }
    for (auto* limit : GetComponentsInChildren<Torvane::Building::FloorTutorialLimit>(true))
        limit->SetEnabled(false);
    // A set's snap places hang under its "Snaps" child: switched off, nothing snaps onto the raft.
    for (auto* set : GetComponentsInChildren<Torvane::Building::BuildTrigger>(true))
        if (engine::Transform* snaps = set->transform().Find("Snaps")) snaps->gameObject().SetActive(false);
    for (auto* movable : GetComponentsInChildren<Torvane::Building::MovableBuildingTrigger>(true))
        movable->SetMoving(false);
}

bool LostDovo::HasPlayers() const {
    // There is no boarding trigger before Initialize adds it; that counts as nobody aboard.
    if (!welcomeDovoTrigger) {
        engine::LogWarning("Welcome trigger is null", this);
        return false;
    }
    return welcomeDovoTrigger->GetCountPlayerOnDovo() > 0;
}

void LostDovo::Despawn() {
    // A destroyed object takes its whole hierarchy along: the pieces leave for the pool first.
    ReturnPieces();
    if (LobbyController::InRoom()) {
        engine::RoomService::Get().Destroy(gameObject());
        return;
    }
    engine::Destroy(gameObject());
}

void LostDovo::OnStartTravelScene() {
    savingData_.OnTravelScene();
}

void LostDovo::OnDisable() {
    // The room service deactivates an object before it destroys it.
    ReturnPieces();
}

// Despawn calls this, and the disabling that follows calls it again; the second call finds
// `built_` false and returns.
void LostDovo::ReturnPieces() {
    if (!built_) return;
    Torvane::Building::ForgetGonePieces(savingData_);
    savingData_.DespawnAllBuildings();
    destructionObjects.clear();
    built_ = false;
}

}  // namespace Torvane::LostRafts
