/*
 * Takes an island chest from the use to the treasure window and keeps peers in step about who has
 * it open and whether it is locked. Interact claims the chest and hands over to the kind's
 * InteractInner, and a solved lock comes back through Unlock to OpenTreasureChest. generatedLoot
 * keeps later openings from rolling again and is also set when an unlocked state arrives from
 * another peer. Messages start with their RPCInteractType, by which RPC_Interact sorts them, and
 * of two openers the one with the smaller view id keeps the chest.
 */
#include "game/devices/storage/IslandChestInteractionObject.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"
#include "game/ui/windows/UnlockCodeChestWindow.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/CompasWorldObject.hpp"
#include "game/world/IslandData.hpp"
#include "game/world/IslandPickableUIListener.hpp"

namespace {

template <class Window>
void CloseIfOpen(const engine::Ref<Window>& window) {
    // An empty Ref or a closed window is passed over, so YieldTo can list its windows without
    // knowing which one is up.
    if (window && window->IsOpenWindow()) window->CloseWindow();
}

}  // namespace

::Chest* IslandChestInteractionObject::FindChest(int32_t id) {
    for (const engine::Ref<InteractionObject>& use : Cache()) {
        auto* island = dynamic_cast<IslandChestInteractionObject*>(use.get());
        // The cast skips use objects of other kinds. The first match ends the search even when its
        // Chest is empty, which gives null.
        if (island && island->Id() == id) return island->Chest.get();
    }
    return nullptr;
}

void IslandChestInteractionObject::Init() {
    islandData = engine::Ref<IslandData>(GetComponentInParent<IslandData>(true));
    generatedLoot = false;
    AddCompasTarget();
}

void IslandChestInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!Chest || Chest->ActiveUser) return;
    const bool act = DeviceUse::Act(forceAction);
    if (act) Chest->ActiveUser = engine::Ref<Player>(instigator);
    if (!instigator.IsLocal()) return;
    DeviceUse::Show(instigator);
    if (!act) return;
    // Set before InteractInner, so an opening from another peer that arrives during the gesture or
    // the lock window already finds this chest as the opened one and can be settled.
    if (instigator.Interactions) instigator.Interactions->OpenedChest = Chest;
    Chest->SaveCurrentData();
    InteractInner(instigator);
}

void IslandChestInteractionObject::OpenTreasureChest() {
    // The statistic, the roll and the pickup notice happen once; a later opening goes straight to
    // the sound and the window.
    if (!generatedLoot) {
        StatsManager::AddStat(StatisticsId::TreasureChestOpened, 1);
        generatedLoot = true;
        GenerateReward();
        if (IslandPickableUIListener* listener = IslandPickableUIListener::Instance())
            listener->OnPickup(Torvane::ItemType::ChestIsland, 1);
    }
    DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_open_storage);
    if (Torvane::GameManager* game = Torvane::GameManager::Instance())
        game->ChangeState(Torvane::GameState::ChestTreasureInventory);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->TreasureChestInventoryWindow)
        ui->TreasureChestInventoryWindow->OpenWindow(0, countShellPearl, customizationItems);
    // Has to follow OpenWindow, which is given the count: with 5 pearls rolled the first opening
    // passes 5 and a later one passes 0.
    ResetCurrency();
    SendOpening(RPCInteractType::OpenChest);
    RemoveMarkerCompas();
}

void IslandChestInteractionObject::AddCompasTarget() {
    auto* marker = GetComponent<CompasWorldObject>();
    // An existing marker is reused, so a repeated call doesn't add a second one.
    if (!marker) marker = &gameObject().AddComponent<CompasWorldObject>();
    marker->followTransform = engine::Ref<engine::Transform>(transform());
    marker->markerType = CompasMarkerType::IslandReward;
}

void IslandChestInteractionObject::RemoveMarkerCompas() {
    if (auto* marker = GetComponent<CompasWorldObject>()) engine::Destroy(*marker);
}

int32_t IslandChestInteractionObject::LocalViewId() {
    const Player* local = Player::Instance();
    return local ? TorvanePlayerManager::GetNetViewID(*local) : -1;
}

void IslandChestInteractionObject::SendOpening(RPCInteractType kind) {
    Player* local = Player::Instance();
    if (!local || !local->AdditionalRPCs) return;
    // For view id 7 opening a lock window this sends [1, 7]. The receiver compares the second
    // entry with the sender's id and uses it to decide who keeps the chest.
    local->AdditionalRPCs->UpdateInteractionObject(
        Id(), engine::ObjectArray{engine::NetValue::FromEnum(kind), LocalViewId()});
}

void IslandChestInteractionObject::SendState() {
    Player* local = Player::Instance();
    std::optional<engine::ObjectArray> state = LockState();
    // A kind without a lock state gives nullopt and sends nothing.
    if (local && local->AdditionalRPCs && state)
        local->AdditionalRPCs->UpdateInteractionObject(Id(), std::move(*state));
}

engine::ObjectArray IslandChestInteractionObject::LockFlagState() const {
    return {engine::NetValue::FromEnum(RPCInteractType::UpdateState), isLocked};
}

void IslandChestInteractionObject::ApplyLockFlag(const engine::NetValue& flag) {
    const bool* locked = flag.As<bool>();
    if (!locked) {
        engine::LogWarning("Island chest " + std::to_string(Id()) + ": a lock state without a flag dropped",
                           this);
        return;
    }
    isLocked = *locked;
    // An opening on this peer then shows the cells as they are instead of rolling new loot over
    // them. A locked flag leaves generatedLoot unchanged.
    if (!isLocked) generatedLoot = true;
}

void IslandChestInteractionObject::EnterLockWindowState(Torvane::GameState state) {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) {
        // Read before the change; afterwards it would hold the lock window's own state, and a
        // cancel would lead back into it.
        rememberedState_ = game->gameState();
        game->ChangeState(state);
    }
}

void IslandChestInteractionObject::LeaveLockWindow(Player* user) {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->ChangeState(rememberedState_);
    if (user && user->Interactions) user->Interactions->OnCloseChest();
}

void IslandChestInteractionObject::Unlock(Player& opener) {
    // Cleared first because SendState reads it through LockState: kinds that use LockFlagState
    // then send [2, false]. The loot is rolled by OpenTreasureChest before that message leaves, so
    // peers that mark it as rolled do so after it exists here.
    isLocked = false;
    DeviceUse::HideButton(opener);
    OpenTreasureChest();
    SendState();
    dataChanged = true;
}

void IslandChestInteractionObject::UpdateRemoteInteractionObject() {
    if (!LockState()) {
        InteractionObject::UpdateRemoteInteractionObject();
        return;
    }
    // A peer on which nothing changed stays silent and so doesn't push its own view of the chest
    // over that of the peer that opened it. The flag isn't cleared here, so once set each later
    // call sends again.
    if (!dataChanged) return;
    SendState();
    Player* local = Player::Instance();
    if (Chest && local && local->AdditionalRPCs) local->AdditionalRPCs->UpdateChest(*Chest);
}

void IslandChestInteractionObject::RPC_Interact(const engine::ObjectArray& data, Player& sender) {
    const int32_t* kind = data.empty() ? nullptr : data.front().As<int32_t>();
    const bool opening = kind && (*kind == static_cast<int32_t>(RPCInteractType::OpenChest) ||
                                  *kind == static_cast<int32_t>(RPCInteractType::OpenLockWindow));
    const int32_t* viewId = data.size() >= 2 ? data[1].As<int32_t>() : nullptr;
    // The id is checked for the two opening kinds alone, since index 1 of an UpdateState message
    // is not a view id. From player 7, [0, 9] is dropped and [0, 7] goes on. A missing or unknown
    // kind also goes on, and the other overload logs it.
    if (opening && (!viewId || *viewId != TorvanePlayerManager::GetNetViewID(sender))) {
        engine::LogWarning("Island chest " + std::to_string(Id()) +
                               ": an opening that names another player than its sender dropped",
                           this);
        return;
    }
    RPC_Interact(data);
}

void IslandChestInteractionObject::RPC_Interact(const engine::ObjectArray& data) {
    const int32_t* kind = data.empty() ? nullptr : data.front().As<int32_t>();
    if (!kind) {
        engine::LogWarning("Island chest " + std::to_string(Id()) + ": a message without its kind dropped",
                           this);
        return;
    }
    switch (static_cast<RPCInteractType>(*kind)) {
        case RPCInteractType::OpenChest:
        case RPCInteractType::OpenLockWindow: {
            const int32_t* viewId = data.size() >= 2 ? data[1].As<int32_t>() : nullptr;
            if (!viewId) return;
            Player* opener = TorvanePlayerManager::GetPlayerByNetViewID(*viewId);
            // An opener that can't be found, or the local player's own message, needs no settling.
            if (!opener || opener->IsLocal()) return;
            const Player* local = Player::Instance();
            // With local view id 7, an opening from 3 takes the chest and one from 9 is ignored;
            // 9's peer gives way when it hears 7. Nothing happens when the local player has a
            // different chest open.
            if (local && local->Interactions && Chest &&
                local->Interactions->OpenedChest.get() == Chest.get() && *viewId < LocalViewId())
                YieldTo(*opener);
            return;
        }
        case RPCInteractType::UpdateState:
            ReceiveState(data);
            return;
    }
    // Each case returns, so this line is reached just for a number outside the three kinds.
    engine::LogWarning("Island chest " + std::to_string(Id()) + ": a message of unknown kind dropped", this);
}

void IslandChestInteractionObject::YieldTo(Player& opener) {
    // Chest is used without a test here; RPC_Interact has checked it before calling.
    Chest->ActiveUser = engine::Ref<Player>(opener);
    if (Player* local = Player::Instance(); local && local->Interactions)
        local->Interactions->OpenedChest = nullptr;
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        CloseIfOpen(ui->ChestInventoryWindow);
        CloseIfOpen(ui->TreasureChestInventoryWindow);
        // The opening may arrive while the local player is still at the lock, so the code and
        // puzzle windows are closed along with the inventories.
        CloseIfOpen(ui->UnlockCodeChestWindow);
        CloseIfOpen(ui->UnlockChestBarelyBreakWindow);
        CloseIfOpen(ui->JigsawPuzzleGameWindow);
        CloseIfOpen(ui->OneLinePuzzleGameWindow);
    }
    RemoveMarkerCompas();
}
