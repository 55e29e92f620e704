#include "game/items/WaterPickable.hpp"

#include "game/guided/TutorialManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/ui/BaseUIManager.hpp"

DebrisRollContext WaterPickable::LocalRollContext() {
    DebrisRollContext context;
    Player* player = Player::Instance();
    if (player && player->Stats) context.playerLevel = player->Stats->GetPlayerLevel();
    const TutorialManager* tutorial = TutorialManager::Instance();
    context.tutorialRuns = tutorial && tutorial->IsTutor();
    const bool holdsPistol =
        player && player->Inventory && player->Inventory->HasItemForPlayer(Torvane::ItemType::SignalPistol);
    context.mayFindSignalPistol = !holdsPistol || LobbyController::InRoom();
    return context;
}

void WaterPickable::Awake() {
    BasePickable::Awake();
    if (!waterFloating) waterFloating = GetComponent<WaterFloating>();
    if (!slotModel) slotModel = GetComponent<SlotModel>();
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
    rollPending_ = false;
    RollDebrisContents(waterPickableType, DebrisSeed(ViewID()), LocalRollContext(), *slotModel);
}

void WaterPickable::OnPickUp(Player& player) {
    engine::Ref<Player> taker(player);
    engine::Ref<WaterPickable> self(*this);
    TakeWithAnimation(
        player,
        [self, taker] {
            if (!self) return;
            BaseUIManager* ui = BaseUIManager::Instance();
            if (ui && ui->buttonInteract) ui->buttonInteract->SetActive(false);
            if (self->waterFloating && self->waterFloating->isHooked) {
                self->waterFloating->SetHookedState(false);
                self->waterFloating->UnHook(true);
            }
            const bool allTaken = self->PickupSlotModel(true, true);
            if (allTaken) {
                if (taker && taker->Stats) taker->Stats->AddExp(AddExpType::WaterPickupItem, 1);
                PlayPickupSound();
            }
            RedrawHotbar();
            if (taker) RefreshSaveRecord(*taker);
        },
        [taker] {
            if (taker && taker->Interactions) taker->Interactions->lastPickup = nullptr;
        });
}

void WaterPickable::CallDestroy() {
    if (waterFloating)
        waterFloating->Respawn();
    else
        BasePickable::CallDestroy();
}
