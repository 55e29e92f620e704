/*
 * Drives the held paint brush from choosing a colour to a recoloured building part. In Idle a
 * press opens the colour window; its selection event stores the colour and enters PaintMode, where
 * PaintStep looks for a target each frame and passes a press on to DoRepaint. Cancelling returns
 * to Idle one frame later. DoRepaint is static and accepts a null player, so it needs no held
 * brush to apply a repaint received from another peer.
 */
#include "game/weapons/repaint/BrushPainter.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/text/Localization.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/WorldOptions.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/WorldUtils.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/windows/ColorBrushPicker.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/utils/legacy/RepaintExt.hpp"
#include "game/weapons/HeldTools.hpp"
#include "game/weapons/repaint/RepaintTrigger.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace {

using Torvane::ItemType;
using Torvane::Interaction::RepaintTrigger;

constexpr auto kBrushItem = static_cast<int32_t>(ItemType::Brush);

// Taking a pointer to member lets callers name a UI element without holding the manager, which is
// looked up on each call. A missing manager or an unset field is skipped.
void Show(engine::Ref<engine::SceneObject> BaseUIManager::*field, bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->*field) (ui->*field)->SetActive(shown);
}

bool IsShown(engine::Ref<engine::SceneObject> BaseUIManager::*field) {
    const BaseUIManager* ui = BaseUIManager::Instance();
    return ui && ui->*field && (ui->*field)->activeSelf();
}

bool ActedThisFrame(const Player* owner) {
    return owner && owner->Interactions && owner->Interactions->doActionFrame;
}

void SetPaintingFlag(Player* owner, bool on) {
    if (owner && owner->Interactions) owner->Interactions->paintingMode = on;
}

void RedrawHotbar() {
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
        ui->BottomPanelWindow->UpdateViewAllSlots();
}

void SpendBankPaint(Player& player) {
    if (!player.Inventory) return;
    std::vector<engine::Ref<Torvane::UI::Slots::SlotModel>> cells = player.Inventory->AllInventoryCells();
    // Hands the cells over last to first. The list is a local copy, so the inventory's own order
    // does not change.
    std::reverse(cells.begin(), cells.end());
    Torvane::UI::PlayerInventory::RemoveFromInventory(static_cast<int32_t>(ItemType::BankPaint), 1, cells,
                                                      false);
    RedrawHotbar();
}

void WearBrush(Player& player) {
    const auto* items = Torvane::Database::DatabaseItem::Instance();
    if (!items || !player.Inventory || !player.Inventory->activeSlot) return;
    Torvane::UI::Slots::SlotModel* cell = player.Inventory->activeSlot->slotModel.get();
    if (!cell) return;
    items->DamageItem(*cell);
    RedrawHotbar();
}

void KeepColourInRecord(const Torvane::Building::BasePoolingBuilding& piece, const engine::Color& color) {
    SaveLoadManager* save = SaveLoadManager::Instance();
    // The piece is already recoloured in the scene by now; with no save manager or no record for
    // its id, the colour is simply not kept.
    if (!save) return;
    const auto graph = save->SavingData.GetBuildingGraph(false);
    if (SavingBuildableItem* record = WorldUtils::GetBuildingModelWithID(piece.id, graph))
        record->color = color;
}

}  // namespace

void BrushPainter::OnEnable() {
    ColorBrushPicker::BrushColorSelected().Subscribe(this, &BrushPainter::OnBrushColorSelected);
    if (Player* owner = PlayerOwner();
        owner && owner->armsAnimator && owner->armsAnimator->AnimItemType() != kBrushItem)
        owner->armsAnimator->SetAnimItemType(kBrushItem);
    // Does nothing if the brush was put away in Idle, because OnDisable leaves the state as it
    // was.
    ChangeState(BrushState::Idle);
    // OnDisable hid this hint without changing the state, so a brush that was already Idle needs
    // it shown explicitly.
    if (IsLocalOwner()) Show(&BaseUIManager::paintingPlan, true);
}

void BrushPainter::OnDisable() {
    // Matches the subscription in OnEnable, so a brush that is put away does not react to colour
    // selections.
    ColorBrushPicker::BrushColorSelected().Unsubscribe(this, &BrushPainter::OnBrushColorSelected);
    if (IsLocalOwner())
        for (auto field : {&BaseUIManager::paintingPlan, &BaseUIManager::canNotPainting,
                           &BaseUIManager::repaintButton, &BaseUIManager::cancelActionButton})
            Show(field, false);
}

Player* BrushPainter::PlayerOwner() {
    return brush ? brush->PlayerOwner() : nullptr;
}

bool BrushPainter::IsLocalOwner() {
    return brush && brush->IsLocalOwner();
}

void BrushPainter::OnBrushColorSelected(engine::Color color) {
    currentColor = color;
    if (brushColoredPart) Torvane::Utils::Extension::RepaintExt::Repaint(*brushColoredPart, color);
    // Picking another colour while already painting only swaps the colour, since the equal-state
    // return skips the rest.
    ChangeState(BrushState::PaintMode);
}

void BrushPainter::ChangeState(BrushState newState) {
    if (newState == _state) return;
    _state = newState;
    // The state is recorded for every owner, but the painting flag and the screen controls belong
    // to the local player alone.
    if (!IsLocalOwner()) return;
    const bool painting = newState == BrushState::PaintMode;
    SetPaintingFlag(PlayerOwner(), painting);
    Show(&BaseUIManager::paintingPlan, newState != BrushState::None);
    Show(&BaseUIManager::repaintButton, painting);
    // Hidden on every change; in PaintMode, PaintStep decides each frame whether to show it again.
    Show(&BaseUIManager::canNotPainting, false);
    if (!painting) Show(&BaseUIManager::cancelActionButton, false);
}

RepaintTrigger* BrushPainter::GetPaintingBuild() {
    Player* owner = PlayerOwner();
    // An action already handled in this frame counts as having no target, so one press does not
    // both interact and paint.
    if (!owner || ActedThisFrame(owner) || !owner->cameraControll) return nullptr;
    const LayerManager* layers = LayerManager::Instance();
    engine::RaycastHit hit;
    if (!owner->cameraControll->DoCameraRaycast(hit, kReach, layers ? layers->destructableLayerMask : 0) ||
        !hit.collider)
        return nullptr;
    auto* part = hit.collider->GetComponent<RepaintTrigger>();
    // A part with canRepaint off is treated like no part at all, which makes PaintStep show the
    // refusal hint.
    return part && part->canRepaint ? part : nullptr;
}

bool BrushPainter::HasBankPaint() {
    // Must agree with DoRepaint, which spends no paint under the same condition.
    if (const auto* manager = Torvane::GameManager::Instance(); manager && manager->IsInfinityResources())
        return true;
    Player* owner = PlayerOwner();
    return owner && owner->Inventory && owner->Inventory->HasInventoryItem(ItemType::BankPaint);
}

void BrushPainter::DoRepaint(RepaintTrigger& target, const engine::Color& color, Player* player) {
    const auto* manager = Torvane::GameManager::Instance();
    // Stock is not checked here; PaintStep asks HasBankPaint first. A null player spends nothing.
    if (player && !(manager && manager->IsInfinityResources())) SpendBankPaint(*player);
    if (player) {
        if (AudioManager* audio = AudioManager::Instance(); audio && player->fpsController)
            audio->PlayAtPosition(z_SoundConst::Event::Character_Items_pl_brush_paint,
                                  player->fpsController->gameObject());
        if (player->armsAnimator) player->armsAnimator->AxeDestroyAnim();
    }
    target.Repaint(color);
    // A part outside any pooled building is still recoloured, but its colour is neither sent nor
    // recorded.
    if (auto* piece = target.GetComponentInParent<Torvane::Building::BasePoolingBuilding>(true)) {
        // Sending only with a player keeps a received repaint from being sent out again.
        if (player && player->AdditionalRPCs) player->AdditionalRPCs->RepaintBuilding(*piece, color);
        KeepColourInRecord(*piece, color);
    }
    if (ParticleManager* particles = ParticleManager::Instance())
        particles->SpawnRepaintingEffect(target.transform().position(), target.transform().rotation(),
                                         target.GetMeshBuilding(), color);
    // Wear depends on the world's options and, like the paint, is charged only when a player made
    // the stroke.
    if (player && LoadedWorldOptions().DamageItemType != DamageItemType::None) WearBrush(*player);
}

void BrushPainter::Update() {
    Player* owner = PlayerOwner();
    const auto* manager = Torvane::GameManager::Instance();
    const auto* input = Torvane::InputSystem::InputController::Instance();
    if (!owner || !owner->IsLocal() || !manager || !manager->InGame() || !input) return;
    if (_state == BrushState::PaintMode) {
        PaintStep();
        // A press that lands on the UI does not cancel. The return to Idle is put off by a frame,
        // so whatever else reads the state in this frame still finds PaintMode.
        if ((input->Input().escapeDown || input->Input().cancelActionDown) &&
            !Torvane::InputSystem::InputController::IsClickDownUI())
            StartRoutine(IdleNextFrame());
        return;
    }
    // The press counts only in plain play, with the hint visible, the brush in the arms animator
    // and the pointer off the UI. If any of these fails, the press is ignored without a message.
    if (_state != BrushState::Idle || ActedThisFrame(owner) ||
        manager->gameState() != Torvane::GameState::InGame || !input->Input().actionDown ||
        !IsShown(&BaseUIManager::paintingPlan) || !owner->armsAnimator ||
        owner->armsAnimator->AnimItemType() != kBrushItem ||
        Torvane::InputSystem::InputController::IsClickDownUI())
        return;
    if (manager->IsIsland) {
        if (auto* toasts = TopMessagingInfoController::Instance()) toasts->CantUseItemOnIsland();
        return;
    }
    Torvane::GameManager::Instance()->SetGameState(Torvane::GameState::RepaintMenu);
    BaseUIManager* ui = BaseUIManager::Instance();
    // The cast yields null for an absent window or one of another type, and then nothing is
    // opened.
    if (auto* window = ui ? dynamic_cast<ColorBrushPicker*>(ui->ColorBrushWindow.get()) : nullptr)
        window->OpenWindow(brushColors);
}

void BrushPainter::PaintStep() {
    // Relies on Update having checked the owner and the input controller, since both are used
    // below without a test.
    Player* owner = PlayerOwner();
    const BaseUIManager* ui = BaseUIManager::Instance();
    if (!owner->InteractWithToolsState() || (ui && ui->IsOpenedAnyGameWindow())) return;
    Show(&BaseUIManager::cancelActionButton, true);
    Show(&BaseUIManager::paintingPlan, false);
    RepaintTrigger* target = GetPaintingBuild();
    // The refusal hint and the repaint button exclude each other: one target test decides both.
    Show(&BaseUIManager::canNotPainting, !target);
    Show(&BaseUIManager::repaintButton, target != nullptr);
    if (!target) return;
    const auto* input = Torvane::InputSystem::InputController::Instance();
    // Testing for the press rather than the hold gives one stroke, and one tin at most, per press.
    if (!input->Input().actionDown || Torvane::InputSystem::InputController::IsClickUpUI()) return;
    if (HasBankPaint()) {
        DoRepaint(*target, currentColor, owner);
    } else if (auto* toasts = TopMessagingInfoController::Instance()) {
        toasts->ShowMessage(engine::Localization::Current().GetText("Interaction/Brush/NotEnoughBankPaint"));
    }
}

engine::Routine BrushPainter::IdleNextFrame() {
    co_await engine::WaitForNextFrame();
    ChangeState(BrushState::Idle);
}
