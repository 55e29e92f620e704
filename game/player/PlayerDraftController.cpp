/*
 * Keeps the list of blueprint ids the local player has learned and brings it into line across a
 * room. A newly learned id passes through one helper that filters it, appends it to the vector in
 * the player's statistics and raises the change event. Learning also reports to the seasonal
 * events and, from a guest, sends the id to the master. In the other direction the master's object
 * streams its whole list, and the receiving side checks each id before taking the list over.
 */
#include "game/player/PlayerDraftController.hpp"

#include <algorithm>
#include <string>

#include "engine/core/AppStatics.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/guided/SeasonalEvents.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"

namespace {

using Torvane::ItemType;
using Torvane::Database::DatabaseItem;

struct DraftEvents {
    engine::Event<> newDraftItemAdded;
};

// The local player's list, made when missing; null without a local player.
std::vector<ItemType>* LocalList() {
    Player* local = Player::Instance();
    if (!local || !local->Stats) return nullptr;
    // This has to be a reference: the vector made on the next line is then stored in the
    // statistics themselves, so later calls find the same list.
    Torvane::LearnedDrafts& drafts = local->Stats->learnedDrafts;
    if (!drafts) drafts = std::make_shared<std::vector<ItemType>>();
    return drafts.get();
}

bool Contains(const std::vector<ItemType>& list, ItemType draft) {
    return std::find(list.begin(), list.end(), draft) != list.end();
}

// Appends a blueprint new to the local list; false when it is no blueprint or known already.
bool AppendToLocalList(ItemType draft) {
    if (!DatabaseItem::IsDraftItem(draft)) return false;
    // The blueprint check comes first, so a refused id does not cause an empty list to be made.
    std::vector<ItemType>* list = LocalList();
    if (!list || Contains(*list, draft)) return false;
    list->push_back(draft);
    // Raised after the append, so a handler that reads the list already sees the new id.
    PlayerDraftController::NewDraftItemAdded().Raise();
    return true;
}

}  // namespace

PlayerDraftController* PlayerDraftController::Local() {
    Player* player = Player::Instance();
    return player ? player->GetComponentInChildren<PlayerDraftController>(true) : nullptr;
}

engine::Event<>& PlayerDraftController::NewDraftItemAdded() {
    return engine::AppStatic<DraftEvents>::Get().newDraftItemAdded;
}

const engine::RpcTableBase& PlayerDraftController::rpcTable() const {
    // Built once, on the first call, and shared by all controllers. The name must stay the same as
    // the one TryLearnDraft passes to RPC.
    static const auto table = engine::RpcTable<PlayerDraftController>().Add(
        "RPC_TryLearn", engine::RpcSender::Owner, &PlayerDraftController::RPC_TryLearn);
    return table;
}

void PlayerDraftController::Awake() {
    view_ = GetComponentInParent<engine::NetworkView>(true);
}

bool PlayerDraftController::OwnedByMaster() const {
    const engine::RoomPlayer* owner = view_ ? view_->owner() : nullptr;
    return owner && owner->isMasterClient;
}

bool PlayerDraftController::IsAlreadyLearned(ItemType draft) const {
    const Player* local = Player::Instance();
    // Unlike LocalList, this makes no list when none exists. The conditional yields a temporary
    // pointer, which the const reference keeps alive until the method returns.
    const auto& drafts = local && local->Stats ? local->Stats->learnedDrafts : nullptr;
    return drafts && Contains(*drafts, draft);
}

bool PlayerDraftController::IsAllDraftLearned(const std::vector<ItemType>& drafts) const {
    return std::all_of(drafts.begin(), drafts.end(), [&](ItemType draft) { return IsAlreadyLearned(draft); });
}

bool PlayerDraftController::TryLearnDraft(ItemType draft) {
    if (!AppendToLocalList(draft)) return false;
    seasonal_events::ReportLearnedDraft(draft);
    // Without this message the master's list would stay one short, and its next update would
    // replace the guest's list and drop the new id. The master sends nothing here, since its list
    // goes out by the stream.
    if (LobbyController::InRoom() && view_ && !OwnedByMaster())
        view_->RPC("RPC_TryLearn", engine::RpcTarget::MasterClient, draft);
    return true;
}

bool PlayerDraftController::TryLearn(Torvane::UI::Slots::BaseSlotUI& slot) {
    Torvane::UI::Slots::SlotModel* cell = slot.slotModel.get();
    // The cell is emptied only after learning succeeds, so a blueprint that is known already stays
    // in the slot.
    if (!cell || !TryLearnDraft(cell->GetItemType())) return false;
    cell->ResetSlotAt(0);
    slot.UpdateView();
    return true;
}

bool PlayerDraftController::TryLearn(const Torvane::Database::BuildingReceipt& receipt) {
    bool learned = receipt.drafts.empty();
    // The call stands left of the "or" so that it runs for each id even after one succeeded. With
    // a known, a new and a known id, the result goes false, true, true.
    for (ItemType draft : receipt.drafts) learned = TryLearnDraft(draft) || learned;
    return learned;
}

void PlayerDraftController::LearnAllDrafts() {
    Player* local = Player::Instance();
    if (!local || !local->Stats) return;
    // Swaps in a new vector instead of filling the old one, and goes past AppendToLocalList, so
    // the event is raised once rather than for each id.
    local->Stats->learnedDrafts = std::make_shared<std::vector<ItemType>>(DatabaseItem::draftItems.begin(),
                                                                          DatabaseItem::draftItems.end());
    NewDraftItemAdded().Raise();
}

void PlayerDraftController::LearnAllDraft() {
    for (ItemType draft : DatabaseItem::draftItems) TryLearnDraft(draft);
}

void PlayerDraftController::ClearLearnedDrafts() {
    if (std::vector<ItemType>* list = LocalList()) list->clear();
    NewDraftItemAdded().Raise();
}

void PlayerDraftController::RPC_TryLearn(ItemType draft) {
    if (!DatabaseItem::IsDraftItem(draft)) {
        engine::LogWarning("RPC_TryLearn with id " + std::to_string(static_cast<int>(draft)) +
                           ", which is no blueprint; dropped");
        return;
    }
    // Appends directly instead of calling TryLearnDraft, so the master makes no seasonal report
    // for a guest's find. A repeated id changes nothing.
    AppendToLocalList(draft);
}

void PlayerDraftController::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (!OwnedByMaster()) return;
    if (stream.isWriting()) {
        // Stays empty when there is no list, so the reader still receives a value.
        std::vector<int32_t> ids;
        if (const Player* local = Player::Instance(); local && local->Stats && local->Stats->learnedDrafts)
            for (ItemType draft : *local->Stats->learnedDrafts) ids.push_back(static_cast<int32_t>(draft));
        stream.SendNext(std::move(ids));
        return;
    }
    const std::optional<std::vector<int32_t>> received = stream.ReceiveNext<std::vector<int32_t>>();
    if (!received) {
        engine::LogWarning("A blueprint list update without its list was dropped", this);
        return;
    }
    std::vector<ItemType> drafts;
    for (int32_t id : *received) {
        if (DatabaseItem::IsDraftItem(static_cast<ItemType>(id)))
            drafts.push_back(static_cast<ItemType>(id));
        else
            engine::LogWarning("A streamed blueprint id " + std::to_string(id) + " is no blueprint; left out",
                               this);
    }
    std::vector<ItemType>* list = LocalList();
    // The length is taken after filtering: five streamed ids with one refused count as four, so a
    // local list of four stays and one of three is replaced.
    if (!list || list->size() == drafts.size()) return;
    *list = std::move(drafts);
    NewDraftItemAdded().Raise();
}
