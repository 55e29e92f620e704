#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/items/BaseSlotUI.hpp"
#include "game/items/BuildingReceipt.hpp"
#include "game/items/ItemType.hpp"

namespace engine {
class NetworkView;
}

// The blueprints the local player has learned (its statistics' `learnedDrafts`). A guest's new
// blueprint goes to the room's master, and the master's player object streams the master's list,
// which replaces a guest's list whenever the lengths differ.
class PlayerDraftController : public engine::Behaviour,
                              public engine::RpcReceiver,
                              public engine::StreamObserver {
public:
    // The controller on the local player, or null.
    static PlayerDraftController* Local();
    // Raised whenever the local list changes.
    static engine::Event<>& NewDraftItemAdded();

    bool IsAlreadyLearned(Torvane::ItemType draft) const;
    // True for a missing or empty list, else when every id is learned.
    bool IsAllDraftLearned(const std::vector<Torvane::ItemType>& drafts) const;

    // False for an id that is not a blueprint or is learned already.
    bool TryLearnDraft(Torvane::ItemType draft);
    // Learns the cell's blueprint and empties the cell.
    bool TryLearn(Torvane::UI::Slots::BaseSlotUI& slot);
    // Every blueprint the recipe needs; true when any was learned or none is needed.
    bool TryLearn(const Torvane::Database::BuildingReceipt& receipt);
    // Every blueprint at once, locally only.
    void LearnAllDrafts();
    // Every blueprint one by one, each sent to the master from a guest.
    void LearnAllDraft();
    void ClearLearnedDrafts();

    // The master's receiver of a guest's new blueprint.
    void RPC_TryLearn(Torvane::ItemType draft);

    const engine::RpcTableBase& rpcTable() const override;
    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;

protected:
    void Awake() override;

private:
    // Whether the room's master owns this controller's view.
    bool OwnedByMaster() const;

    engine::Ref<engine::NetworkView> view_;
};
