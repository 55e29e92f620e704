/*
 * Places, moves and removes building pieces, both from the local player's input and from placement
 * messages. Each frame in build mode HandleBuilding activates the snap sets around the player,
 * casts the camera ray and hands the collider it meets the preview or the placement. On a press a
 * guest only asks the master, while the master tells the others and builds at once;
 * RPC_HandleBuilding is the receiving end of both messages. Moving a piece reuses this path, with
 * moveMode choosing HandleMoving. The floor counter has to be read before a piece is built,
 * because the peers build from the value sent.
 */
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/helpers/z_BuildingHelper.hpp"
#include "game/building/moving/MovableBuildingTrigger.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/core/input/InputController.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/RPCOrder.hpp"
#include "game/network/z_BuildingNetworkManager.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/ShownObject.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/world/WaveObjectMover.hpp"

using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::BuildTrigger;
using Torvane::Building::MovableBuildingTrigger;
using Torvane::Building::PhantomManager;
using Torvane::Building::PhantomScript;
using Torvane::Building::PoolDestructionObject;
using Torvane::Building::z_BuildingHelper;
using Torvane::InputSystem::InputController;

namespace {

BaseUIManager* Ui() {
    return BaseUIManager::Instance();
}

// Without a LayerManager the mask is 0, which selects no layer.
int32_t LayerMask(int32_t LayerManager::*mask) {
    const LayerManager* layers = LayerManager::Instance();
    return layers ? layers->*mask : 0;
}

// The snap colliders' network flag, raised for one received placement.
class NetworkPlacement {
public:
    // The guard ties the flag to the scope of RPC_HandleBuilding, so each of its early returns
    // lowers it again. The destructor writes false instead of the earlier value, so guards must
    // not be nested.
    NetworkPlacement() { BaseBuildTriggerCollider::nowUpdatePositionByNetwork() = true; }
    ~NetworkPlacement() { BaseBuildTriggerCollider::nowUpdatePositionByNetwork() = false; }
    NetworkPlacement(const NetworkPlacement&) = delete;
    NetworkPlacement& operator=(const NetworkPlacement&) = delete;
};

// Gives -1 when the component belongs to no piece; callers test for that value before using the
// id.
int32_t PieceIdAbove(const engine::Component& component) {
    const auto* piece = component.GetComponentInParent<BasePoolingBuilding>(true);
    return piece ? piece->id : -1;
}

PhantomScript* CachedPreview(Interactions::BuildItemId type) {
    const PhantomManager* previews = PhantomManager::Instance();
    return previews ? previews->CachedPhantom(type) : nullptr;
}

// A type without a cached preview counts as not freely placeable.
bool AllowsFreePlacement(Interactions::BuildItemId type) {
    const PhantomScript* preview = CachedPreview(type);
    return preview && preview->FreePlacement();
}

}  // namespace

void Interactions::SetBuildMode(bool on) {
    buildMode = on;
    // Jump access lives in the input controller, not here, so build mode has to be switched
    // through this method; writing buildMode directly would leave jumping in the wrong state.
    if (auto* input = InputController::Instance()) input->SetJumpAccess(!on);
}

void Interactions::BuildOn(BuildItemId id) {
    buildItemId = id;
    SetBuildMode(true);
    z_BuildingHelper::SetBuildingItemId(id);
}

bool Interactions::HoldsHammer() {
    const Player* player = PlayerOwner();
    const ArmsAnimator* arms = player ? player->armsAnimator.get() : nullptr;
    if (!arms) return false;
    const auto item = static_cast<Torvane::ItemType>(arms->AnimItemType());
    return item == Torvane::ItemType::Hammer || item == Torvane::ItemType::HammerDurable;
}

// Update calls this on every frame outside the tools state, so it must stay harmless when building
// is already off. It leaves moveMode alone; a carried piece is given back by CancelMoveMode.
void Interactions::BuildUIOff() {
    if (BaseUIManager* ui = Ui()) {
        shown_object::SetShown(ui->buildingPlan, HoldsHammer());
        for (auto indicator : {&BaseUIManager::canBuilding, &BaseUIManager::canNotBuilding,
                               &BaseUIManager::rotateButtons, &BaseUIManager::cancelActionButton})
            shown_object::SetShown(ui->*indicator, false);
    }
    canBuild = false;
    SetBuildMode(false);
    DeactivateBuildTriggers();
    z_BuildingHelper::SetBuildingItemId(BuildItemId::None);
}

engine::Routine Interactions::BuildUIOffAfterAFrame() {
    co_await engine::WaitForNextFrame();
    BuildUIOff();
}

void Interactions::BuildUIOffNextFrame() {
    StartRoutine(BuildUIOffAfterAFrame());
}

void Interactions::CancelMoveMode() {
    // Aiming at a movable piece already fills MovableBuildingBuilding, so the reference alone does
    // not mean that a piece is carried. Clearing moveMode afterwards keeps a repeated call from
    // cancelling the same move twice.
    if (moveMode && MovableBuildingBuilding) MovableBuildingBuilding->OnCancelMove();
    moveMode = false;
    if (BaseUIManager* ui = Ui()) shown_object::SetShown(ui->moveBuildingButton, false);
}

void Interactions::DeactivateBuildTriggers() {
    if (wave) wave->RestoreSwayStatus();
    // A swept set can disappear between the sweep and this call, hence the test of each reference.
    // Clearing the list makes a second call find nothing to deactivate.
    for (const engine::Ref<BuildTrigger>& set : sweptTriggers_)
        if (set) set->Deactivate();
    sweptTriggers_.clear();
    hitCollidersCount = 0;
}

// Has two phases: while no piece is carried it looks for a movable one under the crosshair and
// offers the button, and once moveMode is on it listens only for the cancel. The placing itself is
// left to HandleBuilding, which Update runs right after this.
void Interactions::HandleMovingBuilding() {
    Player* player = PlayerOwner();
    BaseUIManager* ui = Ui();
    if (!player || !player->InteractWithToolsState()) {
        if (ui) shown_object::SetShown(ui->moveBuildingButton, false);
        return;
    }
    const bool hammer =
        player->Inventory && (player->Inventory->HasItemInHand(Torvane::ItemType::Hammer) ||
                              player->Inventory->HasItemInHand(Torvane::ItemType::HammerDurable));
    if (!hammer) {
        if (ui) shown_object::SetShown(ui->moveBuildingButton, false);
        return;
    }
    const auto* input = InputController::Instance();
    if (moveMode) {
        // A cancel pressed over the UI is ignored. Build mode ends first, so HandleBuilding
        // returns early in this same frame instead of showing a preview for the piece just given
        // back.
        if (input && input->Input().cancelActionDown && !InputController::IsClickDownUI()) {
            SetBuildMode(false);
            CancelMoveMode();
        }
        return;
    }
    if (!buildMode && player->cameraControll) {
        engine::RaycastHit hit;
        if (player->cameraControll->DoCameraRaycast(hit, kToolRayLength,
                                                    LayerMask(&LayerManager::destructableLayerMask)) &&
            hit.collider) {
            auto* marker = hit.collider->GetComponent<MovableBuildingTrigger>();
            if (marker && marker->CanMoving()) {
                MovableBuildingBuilding = marker;
                if (ui) {
                    shown_object::SetShown(ui->moveBuildingButton, true);
                    shown_object::SetShown(ui->buttonInteract, false);
                    shown_object::SetShown(ui->buttonSleep, false);
                }
                if (input && input->Input().moveBuildingDown && !InputController::IsClickUpUI()) {
                    marker->OnStartMove();
                    if (BasePoolingBuilding* piece = marker->BaseBuilding())
                        BaseBuildTriggerCollider::phantomRotation() = piece->transform().localEulerAngles();
                    buildItemId = marker->GetBuildItemId();
                    SetBuildMode(true);
                    z_BuildingHelper::SetBuildingItemId(buildItemId);
                    moveMode = true;
                }
                // Leaves before the last line of the method, which hides the button for every case
                // where no movable piece is aimed at.
                return;
            }
        }
    }
    if (ui) shown_object::SetShown(ui->moveBuildingButton, false);
}

// Activates the snap sets within 8 units of the body, or of this object when there is no
// controller. The raw collider pointers serve this frame only; the sets are kept as references for
// the later deactivation. Colliders without a BuildTrigger are skipped: with 12 hits of which 3
// carry one, hitCollidersCount is 12 and the list holds 3.
void Interactions::SweepBuildTriggers(BuildItemId type) {
    Player* player = PlayerOwner();
    const engine::Vector3 center = player && player->fpsController
                                       ? player->fpsController->transform().position()
                                       : transform().position();
    hitCollidersCount = engine::Physics::OverlapSphereNonAlloc(center, kBuildSweepRadius, hitColliders,
                                                               LayerMask(&LayerManager::buildTriggerMask));
    const bool freePlacement = AllowsFreePlacement(type);
    sweptTriggers_.clear();
    for (int i = 0; i < hitCollidersCount; ++i)
        if (auto* set = hitColliders[static_cast<size_t>(i)]->GetComponent<BuildTrigger>()) {
            set->Activate(type, freePlacement);
            sweptTriggers_.emplace_back(set);
        }
}

void Interactions::HandleBuilding() {
    Player* player = PlayerOwner();
    BaseUIManager* ui = Ui();
    if (!buildMode || !player || !player->InteractWithToolsState() || (ui && ui->IsOpenedAnyGameWindow()))
        return;
    if (ui) {
        shown_object::SetShown(ui->cancelActionButton, true);
        shown_object::SetShown(ui->buildingPlan, false);
        // At this point canBuild still has the value from before this frame's sweep and raycast.
        shown_object::SetShown(ui->canNotBuilding, !canBuild);
    }
    // A missing inventory, slot or slot model counts as an empty hand too. That ends build mode
    // for every type but the Christmas tree, which can be placed with nothing held.
    const bool emptyHand = !player->Inventory || !player->Inventory->activeSlot ||
                           !player->Inventory->activeSlot->slotModel ||
                           player->Inventory->activeSlot->slotModel->IsEmpty();
    if (emptyHand && buildItemId != BuildItemId::ChristmasTree) {
        BuildUIOff();
        return;
    }
    // The sweep comes before the raycast, so the ray is cast with the nearby sets already
    // activated for this type.
    SweepBuildTriggers(buildItemId);

    BaseBuildTriggerCollider* collider = nullptr;
    if (player->cameraControll &&
        player->cameraControll->DoCameraRaycastForBuilding(
            buildRaycast, kBuildRayLength, LayerMask(&LayerManager::buildLayerMask), kBuildRayTolerance) &&
        buildRaycast.collider)
        collider = buildRaycast.collider->GetComponent<BaseBuildTriggerCollider>();
    // With no snap collider under the crosshair the last one is released and the swept sets go
    // off, but build mode stays on and the next frame sweeps again.
    if (!collider) {
        if (lastBuildingCollider) lastBuildingCollider->OnBuildOut();
        lastBuildingCollider = nullptr;
        if (ui) shown_object::SetShown(ui->rotateButtons, false);
        DeactivateBuildTriggers();
        return;
    }

    const auto* input = InputController::Instance();
    if (view_ && input && input->ActionPressed() && canBuild) {
        const int32_t parentId = PieceIdAbove(*collider);
        const int32_t movedId =
            moveMode && MovableBuildingBuilding ? PieceIdAbove(*MovableBuildingBuilding) : -1;
        // Peers find the spot by the id of the carrying piece and the collider's index in its set,
        // so a collider that belongs to no piece is not announced.
        if (parentId != -1) {
            const bool master = LobbyController::IsMasterClient();
            const BasePoolingBuilding* parent = BasePoolingBuilding::GetById(parentId);
            const PhantomManager* previews = PhantomManager::Instance();
            const PhantomScript* preview =
                previews ? previews->GetPhantom(buildItemId, parent ? parent->buildItemId : BuildItemId::None)
                         : nullptr;
            // The counter goes out as it stands before the local build below. If it is 41, the
            // message says 41 even when the build then raises it, and the receivers start from the
            // same number.
            const SavingData* document = BasePoolingBuilding::WorldDocument();
            const int32_t buildTriggerIndex =
                collider->buildTrigger ? collider->buildTrigger->GetChildIndex(*collider) : -1;
            SendHandleBuilding(master ? engine::RpcTarget::Others : engine::RpcTarget::MasterClient, parentId,
                               buildTriggerIndex, buildItemId,
                               preview ? preview->transform().localEulerAngles() : engine::Vector3{0.0f},
                               buildRaycast.point, document ? document->floorLastId : 0, moveMode, movedId);
            // A guest does not build here; its piece appears when the master's message comes back.
            // The master goes on and builds at once.
            if (!master) return;
        }
    }

    // Runs on frames without a press as well. The false argument marks the call as local, where
    // RPC_HandleBuilding passes true.
    BaseBuildTriggerCollider* answered =
        moveMode && MovableBuildingBuilding
            ? collider->HandleMoving(buildRaycast, false, player, *MovableBuildingBuilding)
            : collider->HandleBuilding(buildItemId, buildRaycast, false, player);
    // OnBuildOut goes to the previous collider only when the answer changes, so holding the aim on
    // one collider does not reset it each frame. A null answer clears the reference.
    if (answered != lastBuildingCollider.get()) {
        if (lastBuildingCollider) lastBuildingCollider->OnBuildOut();
        lastBuildingCollider = answered;
    }
}

void Interactions::HandleDestroying() {
    Player* player = PlayerOwner();
    BaseUIManager* ui = Ui();
    const bool axe = player && player->Inventory && player->Inventory->HasItemInHand(Torvane::ItemType::Axe);
    // The flag is tested again although Update checked it, because a handler that ran earlier in
    // this frame may have set it since.
    if (doActionFrame || !destroyMode || !player || !player->InteractWithToolsState() || !axe) {
        if (ui) shown_object::SetShown(ui->chopButton, false);
        return;
    }
    engine::RaycastHit hit;
    if (!player->cameraControll ||
        !player->cameraControll->DoCameraRaycast(hit, kToolRayLength,
                                                 LayerMask(&LayerManager::destructableLayerMask)) ||
        !hit.collider) {
        if (ui) shown_object::SetShown(ui->chopButton, false);
        return;
    }
    if (ui) shown_object::SetShown(ui->chopButton, true);
    const auto* input = InputController::Instance();
    // The chop happens on the release of the button, and not when that release lands on the UI.
    if (!input || !input->Input().chopUp || InputController::IsClickUpUI()) return;
    auto* destructible = hit.collider->GetComponent<PoolDestructionObject>();
    if (!destructible) return;
    const int32_t pieceId = destructible->BuildItem ? destructible->BuildItem->id : -1;
    // In the hub, pieces with ids below 50000 stay: 49999 is kept and 50000 can be removed. An
    // object without a piece has id -1 and is kept as well.
    if (z_MultiplayerHubScene::isInHub() && pieceId < kHubKeptPieceIds) return;
    // The id was copied beforehand, so the report below does not have to read the piece after its
    // destruction.
    destructible->DestroyObject(player);
    if (auto* hub = z_BuildingNetworkManager::Instance()) hub->OnPlayerRemovedBuilding(pieceId);
}

// The arguments must keep the order and types of RPC_HandleBuilding's parameters. The type travels
// as one byte, so its values have to fit 0 to 255.
void Interactions::SendHandleBuilding(engine::RpcTarget target, int32_t buildingId, int32_t buildTriggerIndex,
                                      BuildItemId type, const engine::Vector3& angles,
                                      const engine::Vector3& point, int32_t floorLastId, bool move,
                                      int32_t moveBuildingId) {
    if (view_)
        view_->RPC("RPC_HandleBuilding", target, buildingId, buildTriggerIndex, static_cast<uint8_t>(type),
                   angles, point, floorLastId, move, moveBuildingId);
}

bool Interactions::MasterAccepts(BaseBuildTriggerCollider& collider, BuildItemId type,
                                 engine::RaycastHit& hit) const {
    const PhantomManager* previews = PhantomManager::Instance();
    if (previews && previews->CachedPhantom(type)) {
        collider.SetPhantomPos(type, hit);
        // Checks every enabled preview in the cache, not just the one positioned above; a single
        // blocked one refuses the placement.
        for (const auto& [cachedType, preview] : previews->phantomsCache) {
            if (preview && preview->isEnabled && !preview->CanBuild()) {
                engine::LogInfo("Can nto build");
                return false;
            }
        }
    }
    // Only the two floor types go through the spacing test, each against its own kind. The
    // comparison is strict: a floor 0.99 away refuses the new one, a floor exactly 1.0 away does
    // not.
    if (type != BuildItemId::Floor && type != BuildItemId::FloorLog) return true;
    const engine::Vector3 at = collider.transform().position();
    for (const engine::Ref<BasePoolingBuilding>& piece : BasePoolingBuilding::Cache())
        if (piece && piece->buildItemId == type &&
            engine::Distance(piece->transform().position(), at) < kFloorSpacing)
            return false;
    return true;
}

void Interactions::RPC_HandleBuilding(int32_t buildingId, int32_t buildTriggerIndex, uint8_t buildItemIdByte,
                                      engine::Vector3 phantomLocalEulerAngles,
                                      engine::Vector3 raycastHitPoint, int32_t floorLastId, bool move,
                                      int32_t moveBuildingId, const engine::MessageInfo& info) {
    const NetworkPlacement flag;
    Player* player = PlayerOwner();
    const AdditionalRPCs* channel = Player::Instance() ? Player::Instance()->AdditionalRPCs.get() : nullptr;
    // Until the joining data is complete the carrying piece may not exist yet, so the message is
    // queued with its arguments in parameter order and Update replays it later.
    if (channel && !channel->AllDataHaveBeenReceived()) {
        RPCOrder::Get().Add("RPC_HandleBuilding",
                            {buildingId, buildTriggerIndex, buildItemIdByte, phantomLocalEulerAngles,
                             raycastHitPoint, floorLastId, move, moveBuildingId},
                            info);
        return;
    }
    const auto type = static_cast<BuildItemId>(buildItemIdByte);
    BasePoolingBuilding* carrier = BasePoolingBuilding::GetById(buildingId);
    BuildTrigger* set = carrier ? carrier->GetComponentInChildren<BuildTrigger>(true) : nullptr;
    // Pieces can be nested, so the search downwards may find the set of a piece built on the
    // carrier. The set counts only if its closest piece is the carrier itself.
    if (!set || set->GetComponentInParent<BasePoolingBuilding>(true) != carrier) return;
    BaseBuildTriggerCollider* collider = set->GetChildByIndex(buildTriggerIndex);
    if (!collider) return;
    PhantomScript* preview = CachedPreview(type);
    if (!preview) {
        engine::LogWarning("RPC_HandleBuilding for " + engine::EnumName(type) +
                           ", which has no cached preview; dropped");
        return;
    }
    // From here on the set is active, so every way out has to deactivate it.
    set->Activate(type, preview->FreePlacement());
    preview->transform().SetLocalEulerAngles(phantomLocalEulerAngles);
    // Messages arrive on the sending player's copy. The master's answer to a guest therefore
    // reaches that guest on its own local player, who then counts as the instigator; on other
    // peers the instigator is null.
    const bool fromLocalPlayer = player && player->IsLocal();
    engine::RaycastHit hit;
    hit.point = raycastHitPoint;
    // The message carries no surface normal. For another player's piece this field holds the
    // preview's euler angles, so it must not be read as a unit direction.
    if (!fromLocalPlayer) hit.normal = phantomLocalEulerAngles;

    const bool master = LobbyController::IsMasterClient();
    SavingData* document = BasePoolingBuilding::WorldDocument();
    // The master keeps its own counter and judges the placement; a refusal is not answered. A
    // guest skips the checks and adopts the sent counter before building.
    if (master) {
        if (!MasterAccepts(*collider, type, hit)) {
            set->Deactivate();
            return;
        }
    } else if (document) {
        document->floorLastId = floorLastId;
    }
    MovableBuildingTrigger* marker = nullptr;
    if (move) {
        BasePoolingBuilding* moved = BasePoolingBuilding::GetById(moveBuildingId);
        marker = moved ? moved->GetComponentInChildren<MovableBuildingTrigger>(true) : nullptr;
        // Guards against nesting as above: the marker found must belong to the moved piece itself
        // and not to one attached to it.
        if (!marker || marker->BaseBuilding() != moved) {
            set->Deactivate();
            return;
        }
    }
    // Saved before the build, which may advance the document's counter, so that the forwarded
    // message holds the number the master started from.
    const int32_t counter = document ? document->floorLastId : floorLastId;
    Player* instigator = fromLocalPlayer ? player : nullptr;
    BaseBuildTriggerCollider* answered = move ? collider->HandleMoving(hit, true, instigator, *marker)
                                              : collider->HandleBuilding(type, hit, true, instigator);
    set->Deactivate();
    // Forwards only a placement that a collider answered. Others includes the guest who asked, and
    // since guests never pass the master test the message is not sent around again.
    if (answered && master && view_)
        SendHandleBuilding(engine::RpcTarget::Others, buildingId, buildTriggerIndex, type,
                           phantomLocalEulerAngles, raycastHitPoint, counter, move, moveBuildingId);
    preview->Deactivate();
}
