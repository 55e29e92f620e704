/*
 * Carries a raft piece through its life outside and inside the pool. Enabling and disabling keep
 * the per-app list of active pieces, which GetById searches. A piece gets its id from the world
 * document's counter when built, or from its record when loaded, and loses it in OnDeactivated.
 * Further helpers drop stored items on removal, copy the local pose to and from records, and
 * number the piece's use objects.
 */
#include "game/building/BasePoolingBuilding.hpp"

#include <algorithm>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/building/BuildBlockerTrigger.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/SavingBuildableItem.hpp"
#include "game/weapons/repaint/RepaintTrigger.hpp"
#include "game/world/effects/ParticleDestructionView.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace Torvane::Building {

namespace {

// The reserve avoids early reallocations; it is not a limit on the number of pieces.
struct PieceCache {
    PieceCache() { pieces.reserve(400); }
    std::vector<engine::Ref<BasePoolingBuilding>> pieces;
};

}  // namespace

std::vector<engine::Ref<BasePoolingBuilding>>& BasePoolingBuilding::Cache() {
    return engine::AppStatic<PieceCache>::Get().pieces;
}

BasePoolingBuilding* BasePoolingBuilding::GetById(int32_t id) {
    // A linear walk that skips references whose piece is gone.
    for (const engine::Ref<BasePoolingBuilding>& piece : Cache())
        if (piece && piece->id == id) return piece.get();
    return nullptr;
}

void BasePoolingBuilding::OnEnable() {
    Cache().push_back(this);
}

void BasePoolingBuilding::OnDisable() {
    // Sweeps out dead references along with this piece.
    std::erase_if(Cache(), [this](const engine::Ref<BasePoolingBuilding>& piece) {
        return !piece || piece.get() == this;
    });
}

void BasePoolingBuilding::Fill() {
    if (auto* destruction = GetComponentInChildren<PoolDestructionObject>(true))
        destruction->BuildItem = this;
    if (auto* blocker = GetComponentInChildren<BuildBlockerTrigger>(true)) blocker->Fill();
}

void BasePoolingBuilding::FillDestructionObj() {
    particleDestructionView = GetComponentInChildren<ParticleDestructionView>(true);
}

// Clears what the last use left behind. Destruction objects are reset only if their BuildItem is
// this piece, so those of other pieces nested below are left alone.
void BasePoolingBuilding::OnDeactivated() {
    removed = false;
    id = 0;
    if (repaintComponent) repaintComponent->ResetColor();
    // Back in the pool the piece belongs to no foreign raft, whose document may be gone soon.
    for (PoolDestructionObject* destruction : GetComponentsInChildren<PoolDestructionObject>(true))
        if (destruction->BuildItem.get() == this) destruction->SetUseCustomSavingData(false, nullptr, -1);
    _useCustomSavingData = false;
}

void BasePoolingBuilding::OnTravelIsland() {
    removed = false;
}

// Points into the manager's own data, so fetch it when needed instead of keeping it.
SavingData* BasePoolingBuilding::WorldDocument() {
    SaveLoadManager* manager = SaveLoadManager::Instance();
    return manager ? &manager->SavingData : nullptr;
}

void BasePoolingBuilding::OnBuildHammer() {
    OnActivated();
    if (SavingData* world = WorldDocument()) {
        // The counter holds the next free id: at 7, the piece gets 7 and the counter moves to 8.
        id = world->floorLastId++;
    } else {
        engine::LogError("No world document gives " + gameObject().name() + " an id");
    }
    if (ParticleManager* effects = ParticleManager::Instance())
        effects->SpawnBuildingEffect(transform(), particleDestructionView.get());
}

// Only the room's master drops the contents, so the items do not appear once per peer. With
// InRoom() false nothing is dropped.
void BasePoolingBuilding::OnRemove() {
    if (engine::ObjectPool* pool = engine::ObjectPool::Instance()) pool->Despawn(gameObject());
    if (LobbyController::InRoom() && LobbyController::IsMasterClient()) DropResources();
    OnDeactivated();
}

void BasePoolingBuilding::DropResources() {
    Chest* storage = GetComponentInChildren<Chest>(true);
    if (!storage) return;
    for (const engine::Ref<UI::Slots::SlotModel>& holder : storage->slots) {
        if (!holder || holder->IsEmpty()) continue;
        if (auto cell = holder->GetSlotModelAt(0)) DropResourceIfCan(*cell);
        // Emptied after the drop, so the same contents are not dropped again.
        holder->ResetSlotAt(0);
    }
}

// An item counts as droppable when the database has an icon for it; without a database nothing is.
bool BasePoolingBuilding::CanDropResource(ItemType itemType) {
    const Database::DatabaseItem* database = Database::DatabaseItem::Instance();
    return database && database->GetIcon(itemType) != nullptr;
}

void BasePoolingBuilding::DropResourceIfCan(const UI::Slots::SlotModel_t& cell) {
    if (!CanDropResource(cell.itemType())) return;
    EntitiesManager* entities = EntitiesManager::Instance();
    if (!entities) {
        engine::LogError("There is no EntitiesManager to drop " + cell.ToString());
        return;
    }
    engine::Random& random = engine::SharedRandom();
    // The offset is at most half a unit long, so the item appears between 0.5 and 1.5 units above
    // the piece's position.
    const engine::Vector3 scatter = random.InsideUnitSphere() * 0.5f;
    entities->DropItemGround(cell, transform().position() + engine::Vector3{0.0f, 1.0f, 0.0f} + scatter,
                             random.RotationUniform());
}

// Reached by pieces that do not override it; the message is logged and its data ignored.
void BasePoolingBuilding::RPC_Update(const engine::ObjectArray& /*data*/,
                                     const engine::MessageInfo& /*info*/) {
    engine::LogWarning("Warning." + gameObject().name() + " not implemented method RPC_Update", this);
}

// OnActivated runs before the id is set, so an override of it must not rely on the record's id.
void BasePoolingBuilding::Load(const SavingBuildableItem& record) {
    OnActivated();
    id = record.id;
}

// The pose is relative to the parent, so the piece needs the same parent as when the record was
// written. It mirrors WriteRecordPose; a class that overrides one should keep the other in step.
void BasePoolingBuilding::PlaceFromRecord(const SavingBuildableItem& record) {
    transform().SetLocalPosition(record.position.ToVector());
    transform().SetLocalRotation(engine::Euler(record.rotation.ToVector()));
}

void BasePoolingBuilding::WriteRecordPose(SavingBuildableItem& record) const {
    record.position = Vector3Record::From(transform().localPosition());
    record.rotation = Vector3Record::From(transform().localEulerAngles());
}

int32_t BasePoolingBuilding::GetParentId() const {
    const engine::Transform* parent = transform().parent();
    if (!parent) return -1;
    // The search starts at the parent, so a piece does not find itself. Under a plain object that
    // sits below piece 12, the answer is 12.
    const auto* piece = parent->gameObject().GetComponentInParent<BasePoolingBuilding>(true);
    return piece ? piece->id : -1;
}

// Matching goes by id, so the piece must have its own id before this runs. For piece 5 with piece
// 9 below it, only use objects with id 5 are listed.
void BasePoolingBuilding::CacheInteractionObjects() {
    interactionObjects_.clear();
    for (InteractionObject* use : GetComponentsInChildren<InteractionObject>(true)) {
        use->Fill();
        if (use->id == id) interactionObjects_.emplace_back(use);
    }
}

// The index is a place in the cached list, which is built on first use and then kept until
// CacheInteractionObjects runs again. An object not in the list gives -1.
int32_t BasePoolingBuilding::GetChildIndexIO(const InteractionObject& object) {
    if (interactionObjects_.empty()) CacheInteractionObjects();
    for (size_t i = 0; i < interactionObjects_.size(); ++i)
        if (interactionObjects_[i] == &object) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace Torvane::Building
