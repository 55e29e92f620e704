/*
 * Turns a ray hit on a snap point into a preview pose, and that pose into a built or moved piece.
 * HandleBuilding and HandleMoving share one path: pause the sway, place the preview, let the local
 * player rotate it, and stop there unless the action is taken. The piece copies the preview's
 * pose, so the preview must be placed first and the holder reset only afterwards. The events, the
 * free rotation angles and the network flag are shared by all colliders.
 */
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Rounding.hpp"
#include "engine/physics/Collider.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/building/helpers/z_BuildSnappingSettings.hpp"
#include "game/building/helpers/z_BuildingHelper.hpp"
#include "game/building/moving/MovableBuildingTrigger.hpp"
#include "game/building/pieces/DecorPieces.hpp"
#include "game/building/pieces/RoofBaseBuilding.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/building/snapping/Snapping.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/network/z_BuildingNetworkManager.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/extensions/z_VectorExtension.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/utils/legacy/TransformExt.hpp"
#include "game/world/WaveObjectMover.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace Torvane::Building {

using Enums::BuildItemId;

namespace {

// One set serves every collider, so a free rotation chosen at one snap point also applies at the
// next. ResetHolder does not touch these angles.
struct ColliderStatics {
    engine::Event<BuildItemId> playerBuilt;
    engine::Event<BuildItemId> playerMoved;
    engine::Vector3 phantomRotation{0.0f};
    bool nowUpdatePositionByNetwork = false;
};

ColliderStatics& Statics() {
    return engine::AppStatic<ColliderStatics>::Get();
}

// Zero generations gives the transform itself, and a chain that ends too early gives null.
engine::Transform* Ancestor(engine::Transform* transform, int generations) {
    for (int i = 0; i < generations && transform; ++i) transform = transform->parent();
    return transform;
}

}  // namespace

// Raised at the end of BuildBookkeeping, so a build without an instigator does not raise it.
engine::Event<BuildItemId>& BaseBuildTriggerCollider::PlayerBuiltEvent() {
    return Statics().playerBuilt;
}

// Raised at the end of MoveBookkeeping, under the same condition as the build event.
engine::Event<BuildItemId>& BaseBuildTriggerCollider::PlayerMoveEvent() {
    return Statics().playerMoved;
}

// A reference to the shared angles: Rotate changes them, and UpdatePositionRotation reads z for
// walls and y for level surfaces.
engine::Vector3& BaseBuildTriggerCollider::phantomRotation() {
    return Statics().phantomRotation;
}

// While this is true, free placement reads hit.normal as Euler angles. Code that sets it has to
// clear it again, or the normals of real ray hits would be taken for angles.
bool& BaseBuildTriggerCollider::nowUpdatePositionByNetwork() {
    return Statics().nowUpdatePositionByNetwork;
}

// Runs once, on first use. SetPhantomPos gets here through GetOffsetData before Rotate can turn
// the holder, so the angles stored are the unturned ones. Later changes to BuildOffsets do not
// reach the cache.
void BaseBuildTriggerCollider::EnsureCreated() {
    if (created_) return;
    created_ = true;
    if (phantomParent) initialPhantomRotation_ = phantomParent->localEulerAngles();
    for (const BuildOffset& offset : BuildOffsets) buildOffsetsCache_.emplace(offset.buildId, offset);
}

engine::Vector3 BaseBuildTriggerCollider::initialPhantomRotation() {
    EnsureCreated();
    return initialPhantomRotation_;
}

// A type without an entry gets a BuildOffset with only its id given and the other members at their
// defaults.
BuildOffset BaseBuildTriggerCollider::GetOffsetData(BuildItemId type) {
    EnsureCreated();
    const auto found = buildOffsetsCache_.find(type);
    return found == buildOffsetsCache_.end() ? BuildOffset{type} : found->second;
}

// Undoes the turns that Rotate put on the holder, so the next piece starts from the initial
// direction.
void BaseBuildTriggerCollider::ResetHolder() {
    if (phantomParent) phantomParent->SetLocalEulerAngles(initialPhantomRotation());
}

// Takes the first child as the holder; without children phantomParent keeps its value.
void BaseBuildTriggerCollider::Fill() {
    if (transform().childCount() > 0) phantomParent = &transform().GetChild(0);
    buildTrigger = GetComponentInParent<BuildTrigger>(true);
    // The mask constant becomes a layer index by counting trailing zeros: 1024 gives 10.
    gameObject().SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmBuildTriggerCollider)));
}

// Unlike Fill, this makes the holder itself, and each call adds another. Zero position, identity
// rotation and unit scale make it coincide with the collider.
void BaseBuildTriggerCollider::Create() {
    buildTrigger = GetComponentInParent<BuildTrigger>(true);
    engine::SceneObject& holder = engine::SceneObject::Create("PhantomParent", &transform());
    holder.transform().SetLocalPosition(engine::Vector3{0.0f});
    holder.transform().SetLocalRotation(engine::kIdentityRotation);
    holder.transform().SetLocalScale(engine::Vector3{1.0f});
    phantomParent = &holder.transform();
}

// The mover is looked up once on the root and kept, so the destructor restores the same one even
// if the hierarchy changes in between.
BaseBuildTriggerCollider::SwayPause::SwayPause(const BaseBuildTriggerCollider& collider)
    : mover_(collider.transform().root().gameObject().GetComponent<WaveObjectMover>()) {
    if (mover_) mover_->DisableSway();
}

// Restoring in the destructor covers each early return of the handlers.
BaseBuildTriggerCollider::SwayPause::~SwayPause() {
    if (mover_) mover_->RestoreSwayStatus();
}

bool BaseBuildTriggerCollider::IsLocal(const Player* instigator) {
    return instigator && instigator->IsLocal();
}

// A forced call skips both the input and the canBuild check, so it succeeds even without an
// instigator.
bool BaseBuildTriggerCollider::ActionTaken(bool force, const Player* instigator) {
    if (force) return true;
    const auto* input = InputSystem::InputController::Instance();
    return input && input->ActionPressed() && instigator && instigator->Interactions &&
           instigator->Interactions->canBuild;
}

void BaseBuildTriggerCollider::HideRotateButtons() {
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->rotateButtons)
        ui->rotateButtons->SetActive(false);
}

// The buttons are shown only for a preview that is enabled, so they go away when no valid place is
// found.
void BaseBuildTriggerCollider::RotateIfShowing(BuildItemId type) {
    if (ShowingPhantom(type)) {
        Rotate(type);
    } else {
        HideRotateButtons();
    }
}

// The search starts at this collider, so it finds the piece that carries the snap point and not
// the one being placed.
BasePoolingBuilding* BaseBuildTriggerCollider::ClosestPieceAbove() const {
    return GetComponentInParent<BasePoolingBuilding>(true);
}

// A preview that is cached but disabled gives null, so callers do not take a pose from a hidden
// one.
PhantomScript* BaseBuildTriggerCollider::ShowingPhantom(BuildItemId type) {
    const PhantomManager* previews = PhantomManager::Instance();
    PhantomScript* preview = previews ? previews->CachedPhantom(type) : nullptr;
    return preview && preview->isEnabled ? preview : nullptr;
}

// Keeps x and z but fixes the height at 1 and the rotation at the floor default: a root at (4,
// 0.7, 9) ends at (4, 1, 9).
void BaseBuildTriggerCollider::RootToFloorPose() const {
    engine::Transform& root = transform().root();
    engine::Vector3 position = root.position();
    position.y = 1.0f;
    root.SetPositionAndRotation(position, engine::Euler(PhantomManager::defaultFloorRotation));
}

// Returns true only when the floor should really be placed; false means that just the preview was
// updated.
bool BaseBuildTriggerCollider::StartFloorPlacement(Enums::BuildItemId type, engine::RaycastHit& hit,
                                                   bool force, Player* instigator) {
    // Comes before SetPhantomPos, because the preview's pose is worked out from the holder below
    // this root.
    transform().root().SetRotation(engine::Euler(PhantomManager::defaultFloorRotation));
    SetPhantomPos(type, hit);
    if (IsLocal(instigator)) RotateIfShowing(type);
    if (!ActionTaken(force, instigator)) return false;
    RootToFloorPose();
    return true;
}

// Gives null when the object has no piece component, but the object has its new parent by then.
BasePoolingBuilding* BaseBuildTriggerCollider::PieceFromPool(engine::SceneObject& object,
                                                             engine::Transform* parent) {
    object.transform().SetParent(parent, true);
    return object.GetComponent<BasePoolingBuilding>();
}

BasePoolingBuilding* BaseBuildTriggerCollider::PieceFromPool(BuildItemId type, engine::Transform* parent) {
    EntitiesManager* entities = EntitiesManager::Instance();
    return entities ? PieceFromPool(entities->CreateTemplateObject(type), parent) : nullptr;
}

void BaseBuildTriggerCollider::TakePose(BasePoolingBuilding& piece, const engine::Transform& pose) {
    piece.transform().SetPositionAndRotation(pose.position(), pose.rotation());
}

// Sets the identity rotation, whereas ResetHolder goes back to the stored initial angles.
void BaseBuildTriggerCollider::HolderToNoRotation() {
    if (phantomParent) phantomParent->SetLocalRotation(engine::kIdentityRotation);
}

// The listed floor-like and free-standing types get no parent. The others are attached a fixed
// number of levels above this collider, three for a window frame and four by default, so adding or
// removing a level in a template's hierarchy changes which object becomes the parent.
engine::Transform* BaseBuildTriggerCollider::GetParentBuild(BuildItemId type) const {
    switch (type) {
        case BuildItemId::Floor:
        case BuildItemId::AnchorFloor:
        case BuildItemId::Kayak:
        case BuildItemId::Lift:
        case BuildItemId::FloorLog:
        case BuildItemId::FloorLogTriangle:
        case BuildItemId::FloorTriangle:
        case BuildItemId::Pier:
            return nullptr;
        case BuildItemId::WindowFrame:
            return Ancestor(&transform(), 3);
        default:
            return Ancestor(&transform(), 4);
    }
}

// The offset is looked up by type, while the preview comes from the trigger's lastItemId.
void BaseBuildTriggerCollider::SetPhantomPos(BuildItemId type, engine::RaycastHit& hit) {
    const BuildOffset offset = GetOffsetData(type);
    if (!buildTrigger) return;
    const PhantomManager* previews = PhantomManager::Instance();
    if (PhantomScript* preview = previews ? previews->CachedPhantom(buildTrigger->lastItemId) : nullptr) {
        // Activated first because UpdatePositionRotation may deactivate it again; in the other
        // order a preview with no valid place would show.
        preview->Activate();
        UpdatePositionRotation(hit, *preview, offset);
    }
}

// Chooses the pose in one of three ways: fixed to the holder, taken from network data, or laid on
// the surface that was hit. With a grid in use, free placement also writes the gridded point back
// into hit, so the caller sees the place really used.
void BaseBuildTriggerCollider::UpdatePositionRotation(engine::RaycastHit& hit, PhantomScript& preview,
                                                      const BuildOffset& offset) {
    if (!phantomParent) return;
    engine::Transform& holder = *phantomParent;
    engine::Transform& pose = preview.transform();
    // Refreshed at each placement, so that the overlap test ignores the piece this snap point
    // belongs to.
    preview.parentBuild =
        buildTrigger ? buildTrigger->GetComponentInParent<BasePoolingBuilding>(true) : nullptr;
    const BuildItemId lastType = buildTrigger ? buildTrigger->lastItemId : BuildItemId::None;
    const engine::Vector3 snapPoint = holder.TransformPoint(holder.localPosition() + offset.posOffset);
    if (!preview.FreePlacement()) {
        // Ceilings follow the holder's position but always take the default floor rotation,
        // whichever way the holder is turned.
        if (lastType == BuildItemId::Ceil || lastType == BuildItemId::CeilLog) {
            pose.SetParent(&holder, true);
            pose.SetPosition(snapPoint);
            pose.SetRotation(engine::Euler(PhantomManager::defaultFloorRotation));
        } else if (lastType == BuildItemId::Watermaker) {
            pose.SetPosition(holder.position());
            const Player* player = Player::Instance();
            // Without a player the facing is worked out from the world origin.
            const engine::Vector3 playerPosition =
                player ? player->transform().position() : engine::Vector3{0.0f};
            const engine::Quaternion facing =
                preview.FindRelativeRotaion_WaterMaker(holder.rotation(), playerPosition);
            // The holder is turned along with the preview, so the next call starts from this
            // facing.
            holder.SetRotation(facing);
            pose.SetRotation(facing);
        } else {
            pose.SetParent(&holder, true);
            pose.SetPosition(snapPoint);
            pose.SetRotation(engine::Euler(holder.eulerAngles() + offset.rotationOffset));
        }
    } else if (nowUpdatePositionByNetwork()) {
        pose.SetParent(&holder, true);
        pose.SetPosition(hit.point);
        // In this mode the normal carries local Euler angles: (0, 90, 0) stands for a quarter turn
        // about y and not for a direction.
        pose.SetLocalRotation(engine::Euler(hit.normal));
    } else {
        // A vertical normal means a level surface: a floor's (0, 1, 0) leads to horizontal
        // placement, a wall's (1, 0, 0) to vertical placement.
        const bool verticalNormal = z_VectorExtension::IsVerticalNormal(hit.normal, 0.5f);
        const bool snapping = z_BuildSnappingSettings::IsEnabledInScene(preview.itemId);
        const z_BuildSnappingSettings* grids = z_BuildSnappingSettings::Instance();
        if (allowFreePlacementVertical && !verticalNormal && preview.freePlacementOnVertical) {
            pose.SetParent(&holder, true);
            pose.SetRotation(z_VectorExtension::DirToRotation(hit.normal));
            if (snapping && grids) {
                // The grid is applied in the holder's space so that it turns with the raft; x
                // stays as hit, and only y and z are put on the grid.
                engine::Vector3 local = holder.InverseTransformPoint(hit.point);
                local.y = snapping::SnapToStep(local.y, grids->positionVerticalGrid.y);
                local.z = snapping::SnapToStep(local.z, grids->positionVerticalGrid.z);
                hit.point = holder.TransformPoint(local);
            }
            pose.SetPosition(hit.point);
            // Comes after SetRotation, which would otherwise overwrite the player's chosen z
            // angle.
            Utils::Extension::TransformExt::SetZLocalRotation(pose, phantomRotation().z);
        } else if (verticalNormal && allowFreePlacementHorizontal && preview.freePlacementOnHorizontal) {
            pose.SetParent(&holder, true);
            // The height comes from the top of the collider's bounds and not from the hit point:
            // with a top at 1.5 and an offset of 0.1 the preview sits at 1.6, even if the ray
            // struck the side at 1.2.
            const float height =
                (hit.collider ? hit.collider->bounds().max().y : hit.point.y) + offset.posOffset.y;
            engine::Vector3 place{hit.point.x, height, hit.point.z};
            if (snapping && grids) {
                const engine::Vector3 local = holder.InverseTransformPoint(hit.point);
                place = holder.TransformPoint(
                    engine::Vector3{snapping::SnapToStep(local.x, grids->positionHorizontalGrid.x), height,
                                    snapping::SnapToStep(local.z, grids->positionHorizontalGrid.z)});
                // TransformPoint also moves y: with an unrotated, unscaled holder at height 1, a
                // height of 1.6 becomes 2.6. The world height is therefore put back.
                place.y = height;
                hit.point = place;
            }
            pose.SetPosition(place);
            pose.SetLocalRotation(engine::Euler(offset.rotationOffset));
            Utils::Extension::TransformExt::SetYLocalRotation(pose, phantomRotation().y);
        } else {
            // The surface fits neither permitted direction, so the preview is hidden.
            preview.Deactivate();
        }
    }
    // Comes last, since the stretch depends on the direction the piece faces and each branch above
    // may change it.
    preview.UpdateScaleModel();
}

// Step rules turn the holder; the free rules change the shared angles instead. The handlers call
// this after placing the preview, so a new free angle is applied at the next placement.
void BaseBuildTriggerCollider::Rotate(BuildItemId type) {
    const PhantomManager* previews = PhantomManager::Instance();
    const RotateBuildingType rule = previews ? previews->GetRotateBehavior(type) : RotateBuildingType::None;
    if (rule == RotateBuildingType::None) {
        HideRotateButtons();
        return;
    }
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->rotateButtons)
        ui->rotateButtons->SetActive(true);
    const auto* controller = InputSystem::InputController::Instance();
    if (!controller) return;
    const InputSystem::InputControllerModel& input = controller->Input();
    switch (rule) {
        case RotateBuildingType::Only90:
        case RotateBuildingType::Only45:
        case RotateBuildingType::Only180: {
            if (!phantomParent) return;
            const engine::Vector3 step = rule == RotateBuildingType::Only90 ? PhantomManager::rotate95Angle
                                         : rule == RotateBuildingType::Only45
                                             ? PhantomManager::rotate45Angle
                                             : PhantomManager::rotate180Angle;
            // The half-turn rule swaps the two directions: right counts as -1 and left as +1.
            const float rightSign = rule == RotateBuildingType::Only180 ? -1.0f : 1.0f;
            // Left and right pressed together add up to zero and leave the holder alone.
            float turns = 0.0f;
            if (input.rotateLeftDown) turns -= rightSign;
            if (input.rotateRightDown) turns += rightSign;
            if (turns != 0.0f)
                phantomParent->SetLocalEulerAngles(phantomParent->localEulerAngles() + step * turns);
            return;
        }
        default: {
            if (!input.rotateLeft && !input.rotateRight) return;
            // Left wins when both directions are held.
            const float direction = input.rotateLeft ? -1.0f : 1.0f;
            // One axis is picked by weight. In the last case the weight is -1, so turning left
            // raises z and turning right lowers it.
            const engine::Vector3 weights =
                rule == RotateBuildingType::FreeX   ? engine::Vector3{1.0f, 0.0f, 0.0f}
                : rule == RotateBuildingType::FreeY ? engine::Vector3{0.0f, 1.0f, 0.0f}
                                                    : engine::Vector3{0.0f, 0.0f, -1.0f};
            engine::Vector3& angles = phantomRotation();
            const z_BuildSnappingSettings* grids = z_BuildSnappingSettings::Instance();
            if (grids && grids->IsEnabled(type)) {
                // On a grid only a fresh press counts, otherwise a held button would turn one step
                // at each call.
                if (!input.rotateLeftDown && !input.rotateRightDown) return;
                const engine::Vector3 grid = grids->rotationGrid;
                angles += weights * direction * grid;
                // All three angles are put on the grid, including the two that the weights left
                // unchanged.
                angles = {snapping::SnapToStep(angles.x, grid.x), snapping::SnapToStep(angles.y, grid.y),
                          snapping::SnapToStep(angles.z, grid.z)};
            } else {
                // Held input turns at 180 degrees per second, whatever the frame rate: a frame of
                // 0.02 seconds adds 3.6 degrees.
                angles += weights * direction * 180.0f * engine::App::Current().time().deltaTime();
            }
            return;
        }
    }
}

// Returns this collider on each path, so the return value does not tell whether anything was
// built.
BaseBuildTriggerCollider* BaseBuildTriggerCollider::HandleBuilding(BuildItemId type, engine::RaycastHit& hit,
                                                                   bool forceBuild, Player* instigator) {
    const SwayPause sway(*this);
    SetPhantomPos(type, hit);
    if (IsLocal(instigator)) {
        if (type == BuildItemId::Lift && buildTrigger)
            if (PhantomScript* last = buildTrigger->LastPhantom()) last->SetVisibleAdditional(true);
        RotateIfShowing(type);
    }
    // Without the action the call ends here, with only the preview and the buttons updated.
    if (!ActionTaken(forceBuild, instigator)) return this;
    PhantomScript* preview = z_BuildingHelper::GetCurrentPhantom(type);
    if (!preview) return this;  // nothing shows where the piece would go
    engine::Transform* parent = GetParentBuild(type);
    BasePoolingBuilding* piece = z_BuildingHelper::Build(type, preview->transform().position(),
                                                         preview->transform().eulerAngles(), parent);
    if (!piece) return this;
    // Resources are spent only after Build has returned a piece, so a failed build costs nothing.
    SpendRecipe(instigator, type);
    PlayBuildSound(piece->transform().position());
    // Must follow Build, because the preview may hang below the holder and its pose would turn
    // back with it.
    ResetHolder();
    piece->OnBuildHammer();
    if (auto* letter = dynamic_cast<LetterBaseBuilding*>(piece); letter && IsLocal(instigator))
        letter->TakeNewRecord();
    BuildBookkeeping(instigator, type);
    // Only the local player's own placement is reported to the network manager; one handled for
    // another player is not reported again from here.
    if (IsLocal(instigator))
        if (auto* hub = z_BuildingNetworkManager::Instance()) hub->OnPlayerPlacedBuilding(*piece);
    return this;
}

// Moves the existing piece instead of creating one, so no recipe is spent and no experience is
// given. The type comes from the marker, and the preview follows the ray even when the action is
// not taken.
BaseBuildTriggerCollider* BaseBuildTriggerCollider::HandleMoving(engine::RaycastHit& hit, bool forceMove,
                                                                 Player* instigator,
                                                                 MovableBuildingTrigger& marker) {
    const SwayPause sway(*this);
    const BuildItemId type = marker.GetBuildItemId();
    SetPhantomPos(type, hit);
    if (IsLocal(instigator)) {
        if (type == BuildItemId::Lift && buildTrigger)
            if (PhantomScript* last = buildTrigger->LastPhantom()) last->SetVisibleAdditional(true);
        RotateIfShowing(type);
    }
    BasePoolingBuilding* piece = marker.BaseBuilding();
    if (!piece || !ActionTaken(forceMove, instigator)) return this;
    PlayBuildSound(marker.transform().position());
    // The parent changes before the pose is set, so the world pose taken from the preview is the
    // last word.
    piece->transform().SetParent(GetParentBuild(type), true);
    if (PhantomScript* preview = ShowingPhantom(type)) {
        engine::Transform& pose = preview->transform();
        // Floors take only x and z from the preview; height 1 and the default rotation match
        // RootToFloorPose.
        if (type == BuildItemId::Floor || type == BuildItemId::FloorLog) {
            const engine::Vector3 at = pose.position();
            piece->transform().SetPositionAndRotation(engine::Vector3{at.x, 1.0f, at.z},
                                                      engine::Euler(PhantomManager::defaultFloorRotation));
        } else {
            // A lift keeps only its turn about y. The preview is straightened first, and the next
            // statement copies that pose to the piece.
            if (type == BuildItemId::Lift)
                pose.SetEulerAngles(engine::Vector3{0.0f, pose.eulerAngles().y, 0.0f});
            piece->transform().SetPositionAndRotation(pose.position(), pose.rotation());
        }
        if (phantomParent && (type == BuildItemId::Watermaker || type == BuildItemId::Fireplace ||
                              type == BuildItemId::Chest || type == BuildItemId::BigChest)) {
            // Read before ResetHolder replaces these angles. The collider takes the holder's x and
            // z and gets a y of 0.
            const engine::Vector3 holder = phantomParent->localEulerAngles();
            transform().SetLocalEulerAngles(engine::Vector3{holder.x, 0.0f, holder.z});
        }
    }
    ResetHolder();
    BasePoolingBuilding* newParent = ClosestPieceAbove();
    marker.OnSuccessMove(newParent);
    // Roofs and roof tiles store the id of the piece they rest on, so a move has to renew it. With
    // no piece above the collider the old id stays.
    if (newParent) {
        if (auto* roof = dynamic_cast<RoofBaseBuilding*>(piece)) roof->SetParentRoofId(newParent->id);
        if (auto* tile = dynamic_cast<RoofTileBaseBuilding*>(piece)) tile->SetParentRoofId(newParent->id);
    }
    if (type == BuildItemId::Lift)
        if (auto* lift = dynamic_cast<LiftBaseBuilding*>(piece)) lift->SetAsParent();
    PlayBuildBurst(marker.transform(), *piece);
    MoveBookkeeping(instigator, type);
    return this;
}

// Without an instigator nothing is spent. The slots are redrawn after spending so that they show
// the new amounts.
void BaseBuildTriggerCollider::SpendRecipe(Player* instigator, BuildItemId type) {
    if (!instigator) return;
    if (instigator->Inventory) instigator->Inventory->SpendResources(type);
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
        ui->BottomPanelWindow->UpdateViewAllSlots();
}

// Does nothing when the game configuration turns item damage off or when no item is held in the
// active slot.
void BaseBuildTriggerCollider::WearTool(Player& instigator) {
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    const auto* database = Database::DatabaseItem::Instance();
    if (!saves || !database || saves->GameConfig.DamageItemType == ::DamageItemType::None) return;
    if (!instigator.Inventory || !instigator.Inventory->activeSlot) return;
    ActiveItem& active = *instigator.Inventory->activeSlot;
    if (!active.slotModel) return;
    database->DamageItem(*active.slotModel);
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
        ui->BottomPanelWindow->UpdateViewAllSlots();
}

// The order matters: the build interface is closed, the tool is worn, and only then is its
// condition read to decide whether building goes on.
void BaseBuildTriggerCollider::BuildBookkeeping(Player* instigator, BuildItemId type) {
    if (!instigator) return;
    if (instigator->armsAnimator) instigator->armsAnimator->HammerBuildAnim();
    if (instigator->Stats) instigator->Stats->AddExp(AddExpType::BuildingItem, 1);
    StatsManager::AddStat(StatisticsId::ItemCreated, 1);
    if (instigator->Interactions) instigator->Interactions->BuildUIOff();
    WearTool(*instigator);
    const ActiveItem* active = instigator->Inventory ? instigator->Inventory->activeSlot.get() : nullptr;
    // BuildOn needs a condition value above 0 after the wear. A tool that has just reached 0, or
    // an item without condition values, leaves build mode closed.
    if (active && active->slotModel && !active->slotModel->propCond.empty() &&
        active->slotModel->propCond[0] > 0 && instigator->Interactions)
        instigator->Interactions->BuildOn(type);
    PlayerBuiltEvent().Raise(type);
}

// Shares the animation and tool wear with building, but leaves move mode and adds neither
// experience nor the created-item statistic.
void BaseBuildTriggerCollider::MoveBookkeeping(Player* instigator, BuildItemId type) {
    if (!instigator) return;
    if (instigator->armsAnimator) instigator->armsAnimator->HammerBuildAnim();
    if (instigator->Interactions) {
        instigator->Interactions->BuildUIOff();
        instigator->Interactions->CancelMoveMode();
    }
    WearTool(*instigator);
    PlayerMoveEvent().Raise(type);
}

void BaseBuildTriggerCollider::PlayBuildSound(const engine::Vector3& position) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBuildSoundAtPosition(position);
}

// The effect is chosen by the piece's own particle view, while its place comes from the transform
// passed in.
void BaseBuildTriggerCollider::PlayBuildBurst(const engine::Transform& at, const BasePoolingBuilding& piece) {
    if (ParticleManager* effects = ParticleManager::Instance())
        effects->SpawnBuildingEffect(at, piece.particleDestructionView.get());
}

}  // namespace Torvane::Building
