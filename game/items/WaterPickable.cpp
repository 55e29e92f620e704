/*
 * Fills floating debris with loot and recycles it after use. Each activation asks for a new roll,
 * which runs at once if the player and the tutorial manager exist, and otherwise waits in `Update`
 * until both do. The roll combines the debris type, a seed from the view id and the local player's
 * state, and writes into the slot model.
 */
#include "game/items/WaterPickable.hpp"

#include "game/guided/TutorialManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"

DebrisRollContext WaterPickable::LocalRollContext() {
    DebrisRollContext context;
    Player* player = Player::Instance();
    if (player && player->Stats) context.playerLevel = player->Stats->GetPlayerLevel();
    const TutorialManager* tutorial = TutorialManager::Instance();
    context.tutorialRuns = tutorial && tutorial->IsTutor();
    const bool holdsPistol =
        player && player->Inventory && player->Inventory->HasItemForPlayer(Torvane::ItemType::SignalPistol);
    // Outside a room the pistol is ruled out once the player holds one; in a room it stays
    // possible. Without a player it counts as not held.
    context.mayFindSignalPistol = !holdsPistol || LobbyController::InRoom();
    return context;
}

void WaterPickable::Awake() {
    BasePickable::Awake();
    if (!waterFloating) waterFloating = GetComponent<WaterFloating>();
    if (!slotModel) slotModel = GetComponent<SlotModel>();
    // `RollContents` dereferences the slot model, so one is added when the object has none.
    if (!slotModel) slotModel = &gameObject().AddComponent<SlotModel>();
}

void WaterPickable::OnEnable() {
    BasePickable::OnEnable();
    rollPending_ = true;
    if (Player::Instance() && TutorialManager::Instance()) RollContents();
}

void WaterPickable::Update() {
    if (rollPending_ && Player::Instance() && TutorialManager::Instance()) RollContents();
}

void WaterPickable::RollContents() {
    // Cleared first so that `Update` does not roll again until the next activation.
    rollPending_ = false;
    RollDebrisContents(waterPickableType, DebrisSeed(ViewID()), LocalRollContext(), *slotModel);
}

void WaterPickable::OnPickUp(Player& player) {
    TakeFloating(player, waterFloating, {});
}

void WaterPickable::CallDestroy() {
    if (waterFloating)
        waterFloating->Respawn();
    else
        BasePickable::CallDestroy();
}
