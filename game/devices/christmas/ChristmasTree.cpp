/*
 * Keeps a timer for each open present place, fills the place with rolled items when the time is
 * up, and settles what a player takes from it. The shared state is presents and toyCapacity.
 * Update spawns on the peer that runs the timers, InitPickable hands the items to the pickable
 * along with a callback, and OnPresentTaken handles that callback and tells the room.
 * ReceiveUpdateBuilding applies the other peers' messages to the same state without sending them
 * on. Load and WriteTo carry the state between the saved record and the live tree.
 */
#include "game/devices/christmas/ChristmasTree.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/MessageInfo.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/items/ChristmasTreePickable.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/SlotModelSimple.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::UI::Slots::SlotModel_t;

namespace {

void RefreshTreeRecords() {
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->ChristmasTreeUpdate();
}

// Without an item database the stack limit falls back to 1.
int32_t MaxStackOf(Torvane::ItemType item) {
    const auto* items = Torvane::Database::DatabaseItem::Instance();
    return items ? items->GetMaxStack(item) : 1;
}

}  // namespace

void ChristmasTree::Awake() {
    // A building that is already set is kept; the parent search only fills an empty reference.
    if (!building) building = GetComponentInParent<Torvane::Building::BasePoolingBuilding>(true);
}

// The tree's own place count decides: extra saved places are ignored, and missing or null ones are
// reset. With 3 saved places for a tree of 5, places 3 and 4 start empty.
void ChristmasTree::Load(const SBIChristmasTree& record) {
    const size_t saved = record.presents ? record.presents->size() : 0;
    if (saved < presents.size())
        engine::LogError("A Christmas tree record holds " + std::to_string(saved) +
                             " present places for the tree's " + std::to_string(presents.size()) +
                             "; the missing places start empty",
                         this);
    for (size_t i = 0; i < presents.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        const PresentChristmasData* own = i < saved ? (*record.presents)[i].get() : nullptr;
        if (!own) {
            ResetGift(index);
            continue;
        }
        PresentChristmasData& place = presents[i];
        place.isTakeShellPearl = own->isTakeShellPearl;
        place.spawned = own->spawned;
        place.genItems = own->genItems;
        place.innerTimer = own->innerTimer;
        // The slot model gets the saved items even for a place that is not spawned; absent items
        // count as an empty list.
        if (ChristmasTreePickable* pickable = PickableOf(index))
            if (pickable->slotModel)
                pickable->slotModel->Init(place.genItems.value_or(std::vector<SlotModel_t>{}));
        // Must follow the copying above, because InitPickable reads genItems from the place.
        if (place.spawned) InitPickable(index);
    }
    // Keeps the count within the toys the tree has, so a saved 12 on a tree of 8 toys becomes 8.
    // It must precede UpdateToys, which shows toys by this count.
    toyCapacity = std::clamp(record.toyCapacity, 0, static_cast<int32_t>(toys.size()));
    UpdateToys();
    UpdatePresents();
}

// Each place is copied into a new object, so later changes to the live tree do not reach a record
// already written.
void ChristmasTree::WriteTo(SBIChristmasTree& record) const {
    std::vector<std::shared_ptr<PresentChristmasData>> copies;
    copies.reserve(presents.size());
    for (const PresentChristmasData& place : presents) {
        auto copy = std::make_shared<PresentChristmasData>();
        copy->spawned = place.spawned;
        copy->isTakeShellPearl = place.isTakeShellPearl;
        copy->innerTimer = place.innerTimer;
        copy->genItems = place.genItems;
        copies.push_back(std::move(copy));
    }
    record.presents = std::move(copies);
    record.toyCapacity = toyCapacity;
}

// The first toyCapacity toys in the list are shown and the rest hidden: with a count of 3, toys 0
// to 2 hang.
void ChristmasTree::UpdateToys() {
    for (size_t i = 0; i < toys.size(); ++i)
        DeviceUse::SetShown(toys[i], static_cast<int32_t>(i) < toyCapacity);
}

void ChristmasTree::UpdatePresents() {
    for (const PresentChristmasData& place : presents) DeviceUse::SetShown(place.obj, place.spawned);
}

void ChristmasTree::AddToy() {
    // On a full tree the clamp leaves the count as it was.
    toyCapacity = std::clamp(toyCapacity + 1, 0, static_cast<int32_t>(toys.size()));
    UpdateToys();
    RefreshTreeRecords();
}

void ChristmasTree::SendUpdateBuilding(engine::ObjectArray values) {
    if (!LobbyController::InRoom() || !building) return;
    const Player* local = Player::Instance();
    if (local && local->AdditionalRPCs) local->AdditionalRPCs->UpdateBuilding(*building, std::move(values));
}

// The kind comes first, then the place index, then for PartlyTaken the remaining cells as text.
// The index is checked before the switch because the cases use it to reach into presents directly.
void ChristmasTree::ReceiveUpdateBuilding(const engine::ObjectArray& values,
                                          const engine::MessageInfo& info) {
    if (values.size() < 2) return;
    const int32_t* kind = values[0].As<int32_t>();
    const int32_t* index = values[1].As<int32_t>();
    const auto drop = [&](const std::string& why) {
        engine::LogWarning("A present message " + engine::ToString(values) + " from player " +
                               std::to_string(info.sender.actorNumber) + " " + why + "; dropped",
                           this);
    };
    if (!kind || !index) return drop("without a kind and a place");
    if (!HasPlace(*index)) return drop("for a place the tree does not have");
    switch (static_cast<PresentMessage>(*kind)) {
        case PresentMessage::Spawned:
            // In a room only the master runs the spawn timers, so a spawn from another sender is
            // refused.
            if (!info.sender.isMasterClient) return drop("not from the master");
            // A place already filled keeps its present; spawning again would replace its items and
            // let its pearls be paid a second time.
            if (!presents[*index].spawned) Spawn(*index);
            return;
        case PresentMessage::Emptied:
            // Passing false keeps a received message from being sent out again.
            ClaimPresent(*index, false);
            return;
        case PresentMessage::PartlyTaken: {
            const std::string* text = values.size() > 2 ? values[2].As<std::string>() : nullptr;
            if (!text) return drop("without its cells");
            // The text is the JSON that OnPresentTaken sends. It is parsed before any state
            // changes, so unreadable cells leave the present as it was.
            const std::optional<SlotModelSimple> cells = SlotModelSimple::FromJson(*text);
            if (!cells) return drop("with unreadable cells");
            auto left = static_cast<std::vector<SlotModel_t>>(*cells);
            // An empty list changes nothing here; a present taken whole is announced as Emptied.
            if (left.empty()) return;
            presents[*index].genItems = left;
            if (ChristmasTreePickable* pickable = PickableOf(*index))
                if (pickable->slotModel) pickable->slotModel->Init(left);
            RefreshTreeRecords();
            return;
        }
    }
    // Every known kind returns inside the switch, so only an unknown number gets this far.
    drop("of an unknown kind");
}

void ChristmasTree::ClaimPresent(int32_t index, bool sendUpdate) {
    if (!HasPlace(index)) return;
    if (presents[index].spawned) {
        ResetGift(index);
        RefreshTreeRecords();
    }
    // Sent on request even if the place was already empty on this peer.
    if (sendUpdate) SendUpdateBuilding({static_cast<int32_t>(PresentMessage::Emptied), index});
}

// Changes only the live tree: no record is refreshed and no message is sent, so a caller that
// needs the record updated must write it.
void ChristmasTree::Reset() {
    toyCapacity = 0;
    UpdateToys();
    for (size_t i = 0; i < presents.size(); ++i) ResetGift(static_cast<int32_t>(i));
}

void ChristmasTree::Spawn(int32_t index) {
    if (!HasPlace(index)) return;
    PresentChristmasData& place = presents[index];
    place.spawned = true;
    // Each new present pays its pearls afresh.
    place.isTakeShellPearl = false;
    std::vector<SlotModel_t> items;
    if (const ChristmasTreePickable* pickable = PickableOf(index)) {
        engine::Random& random = engine::App::Current().random();
        for (const auto& entry : pickable->gift.spawnedItems) {
            const Torvane::ItemType item = entry.item ? entry.item->itemType : Torvane::ItemType::None;
            // The two counts may be entered in either order. Counts of 5 and 2 are sorted to 2 and
            // 5, and the roll is Range(2, 6).
            const int32_t low = std::min(entry.minCount, entry.maxCount);
            const int32_t high = std::max(entry.minCount, entry.maxCount);
            items.push_back(SlotModel_t{static_cast<int32_t>(item), 0, MaxStackOf(item),
                                        random.Range(low, high + 1), std::string()});
        }
    }
    // The items must be stored before InitPickable, which hands them to the pickable. A place
    // without a pickable is still marked spawned, with an empty list.
    place.genItems = std::move(items);
    InitPickable(index);
}

void ChristmasTree::InitPickable(int32_t index) {
    ChristmasTreePickable* pickable = PickableOf(index);
    if (!pickable) return;
    // The callback can run long after this call, so it holds a reference to the tree and checks it
    // before use.
    const engine::Ref<ChristmasTree> self(*this);
    pickable->Init(presents[index].genItems.value_or(std::vector<SlotModel_t>{}),
                   [self, index](bool allTaken, const std::vector<SlotModel_t>& left) {
                       if (self) self->OnPresentTaken(index, allTaken, left);
                   });
}

// Clearing the timer here starts the wait for the next present from zero once the old one is gone.
void ChristmasTree::ResetGift(int32_t index) {
    if (!HasPlace(index)) return;
    PresentChristmasData& place = presents[index];
    place.genItems = std::vector<SlotModel_t>{};
    place.spawned = false;
    place.isTakeShellPearl = false;
    place.innerTimer = 0.0f;
    DeviceUse::SetShown(place.obj, false);
}

ChristmasTreePickable* ChristmasTree::PickableOf(int32_t index) const {
    if (!HasPlace(index) || !presents[index].obj) return nullptr;
    return presents[index].obj->GetComponent<ChristmasTreePickable>();
}

void ChristmasTree::OnPresentTaken(int32_t index, bool allTaken, const std::vector<SlotModel_t>& left) {
    // A place emptied in the meantime, for instance by another peer's message, ignores a late
    // callback and pays nothing.
    if (!HasPlace(index) || !presents[index].spawned) return;
    PresentChristmasData& place = presents[index];
    // Pearls are paid at the first taking only. A present emptied in two goes pays on the first,
    // and the flag blocks the second.
    if (!place.isTakeShellPearl) {
        const ChristmasTreePickable* pickable = PickableOf(index);
        if (MoneyManager* money = MoneyManager::Instance(); money && pickable)
            money->AddMoneyShell(pickable->gift.countShellPearl, true);
        place.isTakeShellPearl = true;
    }
    if (allTaken) {
        // Also clears the pearl flag, so the place's next present can pay again.
        ResetGift(index);
        SendUpdateBuilding({static_cast<int32_t>(PresentMessage::Emptied), index});
    } else {
        place.genItems = left;
        SendUpdateBuilding(
            {static_cast<int32_t>(PresentMessage::PartlyTaken), index, SlotModelSimple::ToJson(left)});
    }
    RefreshTreeRecords();
}

// While this is false the timers stand still but keep their values, so the wait resumes where it
// stopped. In a room, peers other than the master rely on Spawned messages.
bool ChristmasTree::RunsTimers() const {
    if (LobbyController::InRoom() && !LobbyController::IsMasterClient()) return false;
    if (!DeviceUse::InPlayingState()) return false;
    ChristmasManager* christmas = ChristmasManager::Instance();
    return christmas && christmas->IsActiveEvent();
}

void ChristmasTree::Update() {
    if (!RunsTimers()) return;
    const float deltaTime = engine::App::Current().time().deltaTime();
    for (size_t i = 0; i < presents.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        PresentChristmasData& place = presents[i];
        // Place 0 is open even without toys; with 2 toys places 0 to 2 count time. A filled place
        // does not count until it is emptied.
        if (index > toyCapacity || place.spawned) continue;
        place.innerTimer += deltaTime;
        if (place.innerTimer < TIMER_PRESENT_SPAWN) continue;
        DeviceUse::PlaySoundAt(gameObject(), z_SoundConst::Event::Environment_env_present_spawn);
        Spawn(index);
        // Spawn itself neither refreshes the records nor sends anything, so both are done here,
        // after the place has its items.
        RefreshTreeRecords();
        SendUpdateBuilding({static_cast<int32_t>(PresentMessage::Spawned), index});
    }
}
