#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/world/rewards/TreasureChestContent.hpp"

class WelcomeDovoTrigger;

namespace Torvane::LostRafts {

class LostDovoMovement;

// The authored document of a lost raft kind, shared by every copy of its template.
struct SavingDataWrapper {
    SavingData savingData;
};

// A drifting lost raft: builds its pieces from its own world document, fills its chests, sizes its
// boarding box and keeps the destruction objects through which its pieces are removed.
class LostDovo : public engine::Behaviour {
public:
    // Added to the players' world's piece counter, so no lost raft piece shares an id with theirs.
    static constexpr int32_t idOffset = 100000;
    static constexpr float kBoardingMargin = 4.0f;

    Torvane::Island::TreasureChestContent _chestContent;
    std::shared_ptr<const SavingDataWrapper> _savingDataWrapper;
    engine::Ref<LostDovoMovement> _lostDovoMovement;
    engine::Ref<WelcomeDovoTrigger> welcomeDovoTrigger;
    std::vector<engine::Ref<Torvane::Building::PoolDestructionObject>> destructionObjects;

    LostDovoMovement* DovoMovement() const { return _lostDovoMovement.get(); }
    // The raft's own copy of its document, with the offset ids; what its removals change.
    SavingData& savingData() { return savingData_; }
    bool IsBuilt() const { return built_; }

    // Builds the raft once, seeded with its view id so that every peer builds the same one.
    // Throws without a document.
    void Initialize();
    // Somebody stands in the boarding box; without a box nobody does (logged).
    bool HasPlayers() const;
    // Over the network in a room, else here.
    void Despawn();
    void OnStartTravelScene();

    // The destruction object of the carried piece with the id, none when it carries no such piece.
    Torvane::Building::PoolDestructionObject* GetPoolDestructionObjectById(int32_t buildingId) const {
        for (const auto& destruction : destructionObjects)
            if (destruction && destruction->BuildItem && destruction->BuildItem->id == buildingId)
                return destruction.get();
        return nullptr;
    }

protected:
    void OnDisable() override;

private:
    void BuildPieces();
    void FillChests();
    void AddBoardingBox();
    void PreparePieces();
    // The pieces go back to the pool, as their own again.
    void ReturnPieces();
    // The movement's body, which the pieces and the boarding box hang on; the raft itself without one.
    engine::SceneObject& Holder();

    SavingData savingData_;
    bool built_ = false;
};

}  // namespace Torvane::LostRafts

using Torvane::LostRafts::LostDovo;
