#include "game/items/DropItemPickable.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace {

void SetHookable(const engine::Ref<HookableTrigger>& trigger, bool shown) {
    if (trigger) trigger->gameObject().SetActive(shown);
}

}  // namespace

void DropItemPickable::OnDropped(const Torvane::UI::Slots::SlotModel_t& cell) {
    if (!slotModel) {
        slotModel = GetComponent<SlotModel>();
        if (!slotModel) slotModel = &gameObject().AddComponent<SlotModel>();
    }
    slotModel->Init(1);
    slotModel->SetSlotModelAt(0, cell.propID, cell.propCond, cell.maxStack, cell.quantity,
                              cell.data.value_or(""));
    UpdateItemLogo();
    UpdateSlotModel();
}

void DropItemPickable::UpdateItemLogo() {
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    const auto cell = slotModel ? slotModel->GetSlotModelAt(0) : std::nullopt;
    icon = database && cell ? database->GetIcon(cell->itemType()) : nullptr;
}

void DropItemPickable::OnEnable() {
    BasePickable::OnEnable();
    gameObject().SetLayer(engine::LayerMask::NameToLayer("Interactions"));
    isWaterActive = false;
    if (!rig) rig = GetComponent<engine::Rigidbody>();
    if (rig) {
        rig->SetConstraints(engine::RigidbodyConstraints::None);
        rig->SetUseGravity(true);
        rig->SetIsKinematic(false);
        rig->SetAngularDrag(0.05f);
        rig->SetDrag(0.0f);
        rig->SetVelocity(engine::Vector3{0.0f});
        rig->SetAngularVelocity(engine::Vector3{0.0f});
    }
    SetHookable(hookableTrigger, false);
    SaveLoadManager::GameStartedLoaded().Subscribe([this](int32_t) { CallDestroy(); }, this);
}

void DropItemPickable::OnDisable() {
    BasePickable::OnDisable();
    SaveLoadManager::GameStartedLoaded().UnsubscribeOwner(this);
}

void DropItemPickable::OnTriggerEnter(engine::Collider& other) {
    if (isWaterActive) return;
    if (!other.gameObject().CompareTag("Water") && !other.gameObject().CompareTag("Water/SwminingZone"))
        return;
    const engine::Vector3 at = transform().position();
    if (ParticleManager* particles = ParticleManager::Instance()) particles->SpawnSplashWater(at);
    gameObject().SetLayer(engine::LayerMask::NameToLayer("Props"));
    if (rig) {
        rig->SetConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                            engine::RigidbodyConstraints::FreezeRotationZ);
        rig->SetUseGravity(false);
        rig->SetAngularDrag(0.5f);
        rig->SetDrag(0.5f);
        rig->SetVelocity(engine::Vector3{0.0f});
        rig->SetAngularVelocity(engine::Vector3{0.0f});
        rig->SetPosition(engine::Vector3{at.x, 1.0f, at.z});
    }
    isWaterActive = true;
    SetHookable(hookableTrigger, true);
    transform().SetPosition(engine::Vector3{at.x, 1.0f, at.z});
    if (waterFloating) waterFloating->Init();
}

void DropItemPickable::OnPickUp(Player& player) {
    engine::Ref<Player> taker(player);
    engine::Ref<DropItemPickable> self(*this);
    TakeWithAnimation(player,
                      [self, taker] {
                          if (!self) return;
                          if (self->waterFloating) {
                              self->waterFloating->SetHookedState(false);
                              self->waterFloating->UnHook(false);
                          }
                          if (self->PickupSlotModel(true, true)) PlayPickupSound();
                          RedrawHotbar();
                          if (taker) {
                              RefreshSaveRecord(*taker);
                              if (taker->Interactions) taker->Interactions->lastPickup = nullptr;
                          }
                      },
                      {});
}
