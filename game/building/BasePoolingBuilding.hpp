#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/net/NetValue.hpp"
#include "game/building/BaseBuilding.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/SlotModel_t.hpp"

namespace engine {
struct MessageInfo;
}
struct SavingBuildableItem;
struct SavingData;
class InteractionObject;
class ParticleDestructionView;
namespace Torvane::Interaction {
class RepaintTrigger;
}

namespace Torvane::Building {

// A placeable piece: taken from the object pool, given a world-wide id when built, returned to
// the pool when removed. Active pieces are listed, per app, in `Cache()`.
class BasePoolingBuilding : public BaseBuilding {
public:
    int32_t id = 0;  // 0 while the piece sits in the pool
    engine::Ref<ParticleDestructionView> particleDestructionView;
    engine::Ref<Interaction::RepaintTrigger> repaintComponent;

    // Every piece whose object is active, in the order they became active.
    static std::vector<engine::Ref<BasePoolingBuilding>>& Cache();
    // The first active piece with the id; pooled pieces are never found.
    static BasePoolingBuilding* GetById(int32_t id);

    // Set-up step of the template: links the destruction object and the blocker below it.
    virtual void Fill();
    void FillDestructionObj();

    virtual void OnActivated() {}
    // Back to the pool's state.
    virtual void OnDeactivated();
    virtual void OnTravelIsland();
    // A newly built piece: activation, the next id of the world document, the build burst.
    virtual void OnBuildHammer();
    // Back to the pool; the master of a room drops what the piece stored.
    virtual void OnRemove();
    virtual void DropResources();
    virtual void OnStartMove() {}
    virtual void OnCancelMove() {}
    // A state message from another peer ("RPC_UpdateBuilding"); `info` names its sender.
    virtual void RPC_Update(const engine::ObjectArray& data, const engine::MessageInfo& info);
    virtual void OnSuccessMove() {}
    // A piece rebuilt from its record takes the record's id.
    virtual void Load(const SavingBuildableItem& record);
    // Places a piece being rebuilt where its record says: by default the local pose.
    virtual void PlaceFromRecord(const SavingBuildableItem& record);
    // Writes the piece's place into its record after a move: by default the local pose.
    virtual void WriteRecordPose(SavingBuildableItem& record) const;
    // Copies the piece's changing state into its record before a save; nothing by default.
    virtual void WriteSavingData(SavingBuildableItem& /*record*/) const {}

    static bool CanDropResource(ItemType itemType);
    void DropResourceIfCan(const UI::Slots::SlotModel_t& cell);
    void SetUseCustomSavingData(bool useCustom) { _useCustomSavingData = useCustom; }
    bool useCustomSavingData() const { return _useCustomSavingData; }

    // -1 without a parent object, else the id of the closest piece at or above the parent.
    int32_t GetParentId() const;
    // The piece's own use objects, in child order (those of pieces below it are left out).
    void CacheInteractionObjects();
    int32_t GetChildIndexIO(const InteractionObject& object);

    // The document new pieces are recorded in: the save manager's, none without one.
    static SavingData* WorldDocument();

protected:
    bool _useCustomSavingData = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<InteractionObject>> interactionObjects_;
};

}  // namespace Torvane::Building
