/*
 * Turns a chosen building item into a placed piece, or shifts an existing piece, at four kinds of
 * snap place. A handler first passes a gate, StartFloorPlacement or ActionTaken, then puts the
 * piece under its parent, places it from the preview's transform and makes the follow-up calls for
 * sound and bookkeeping. Building gets its piece from PieceFromPool, while moving reuses the one
 * the marker holds. The preview therefore has to be settled before the piece, and every path
 * returns the collider itself.
 */
#include "game/building/snapping/PlacedTriggerColliders.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/building/moving/MovableBuildingTrigger.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace Torvane::Building {

using Enums::BuildItemId;

namespace {

// Does nothing while there is no UI manager or it has no BottomPanelWindow.
void RedrawHotbar() {
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
        ui->BottomPanelWindow->UpdateViewAllSlots();
}

}  // namespace

// Unlike the other build handlers here, this one calls neither SpendRecipe nor BuildBookkeeping,
// so it redraws the hotbar and raises the built event itself.
BaseBuildTriggerCollider* ChristmasTreeBuildTriggerCollider::HandleBuilding(BuildItemId type,
                                                                            engine::RaycastHit& hit,
                                                                            bool forceBuild,
                                                                            Player* instigator) {
    // As a named local it lives until the method returns by whichever path, so the early returns
    // below need no release of their own.
    const SwayPause sway(*this);
    if (!StartFloorPlacement(type, hit, forceBuild, instigator)) return this;
    BasePoolingBuilding* piece = PieceFromPool(type, GetParentBuild(type));
    if (!piece) return this;
    if (PhantomScript* preview = ShowingPhantom(type)) {
        if (instigator) RedrawHotbar();
        // Only the position comes from the preview. The rotation is the fixed floor rotation, so a
        // turn given to the preview is not carried over to the tree.
        piece->transform().SetPositionAndRotation(preview->transform().position(),
                                                  engine::Euler(PhantomManager::defaultFloorRotation));
        PlayBuildSound(piece->transform().position());
        HolderToNoRotation();
        piece->OnBuildHammer();
    }
    // Needs a piece and an instigator, but not a showing preview; a build without an instigator
    // raises no event here.
    if (instigator) {
        if (instigator->Interactions) instigator->Interactions->BuildUIOff();
        if (ChristmasManager* christmas = ChristmasManager::Instance()) christmas->OnBuildChristmasTree();
        PlayerBuiltEvent().Raise(type);
    }
    return this;
}

BaseBuildTriggerCollider* FloorCarpetBuildTriggerCollider::HandleBuilding(BuildItemId type,
                                                                          engine::RaycastHit& hit,
                                                                          bool forceBuild,
                                                                          Player* instigator) {
    const SwayPause sway(*this);
    if (!StartFloorPlacement(type, hit, forceBuild, instigator)) return this;
    // Without a snap set, or without its parentTransform, the pool call gets a null parent.
    BasePoolingBuilding* piece = PieceFromPool(
        type, buildTrigger && buildTrigger->parentTransform ? buildTrigger->parentTransform.get() : nullptr);
    if (!piece) return this;
    if (PhantomScript* preview = ShowingPhantom(type)) {
        TakePose(*piece, preview->transform());
        PlayBuildSound(piece->transform().position());
        HolderToNoRotation();
        piece->OnBuildHammer();
        // Cost and bookkeeping come last, so a call that got no piece or has no preview showing
        // never reaches SpendRecipe.
        SpendRecipe(instigator, type);
        BuildBookkeeping(instigator, type);
    }
    return this;
}

BaseBuildTriggerCollider* FloorCarpetBuildTriggerCollider::HandleMoving(engine::RaycastHit& hit,
                                                                        bool forceMove, Player* instigator,
                                                                        MovableBuildingTrigger& marker) {
    const SwayPause sway(*this);
    const BuildItemId type = marker.GetBuildItemId();
    // Runs on each call, confirmed or not, so the preview is already in place when the action is
    // taken.
    SetPhantomPos(type, hit);
    if (IsLocal(instigator)) RotateIfShowing(type);
    BasePoolingBuilding* piece = marker.BaseBuilding();
    // The order matters: without a piece, ActionTaken is not asked at all.
    if (!piece || !ActionTaken(forceMove, instigator)) return this;
    RootToFloorPose();
    // The parent changes before the pose is taken, so the preview's transform has the last word on
    // where the carpet ends up.
    piece->transform().SetParent(buildTrigger ? buildTrigger->parentTransform.get() : nullptr, true);
    if (PhantomScript* preview = ShowingPhantom(type)) {
        TakePose(*piece, preview->transform());
        PlayBuildSound(piece->transform().position());
        HolderToNoRotation();
        PlayBuildBurst(marker.transform(), *piece);
        marker.OnSuccessMove(ClosestPieceAbove());
        MoveBookkeeping(instigator, type);
    }
    return this;
}

// Null means no snap set or no parentTransform. Both handlers accept that and play the sound at
// this collider's own position instead.
engine::Transform* ParentableBuildTriggerCollider::ParentTransform() const {
    return buildTrigger && buildTrigger->parentTransform ? buildTrigger->parentTransform.get() : nullptr;
}

// Picks the preview for both handlers and leaves it in _phantom, so it has to run before they test
// or use that field.
void ParentableBuildTriggerCollider::ShowPreview(BuildItemId type, engine::RaycastHit& hit,
                                                 Player* instigator) {
    const PhantomManager* previews = PhantomManager::Instance();
    // With useParentableDependTemplate set, type and parent type together select the preview, so
    // one item can have a different preview per parent type; otherwise the type alone decides.
    PhantomScript* preview = !previews                     ? nullptr
                             : useParentableDependTemplate ? previews->GetPhantom(type, parentBuildType)
                                                           : previews->CachedPhantom(type);
    // Stored even when null, so a failed lookup cannot leave an earlier call's preview to be used
    // for this placement.
    _phantom = preview;
    if (preview) {
        preview->Activate();
        UpdatePositionRotation(hit, *preview, GetOffsetData(type));
    }
    // The positioning above is done for any instigator, because the piece later takes its pose
    // from the preview. Only the rotate controls are limited to the local player.
    if (!IsLocal(instigator)) return;
    if (preview && preview->isEnabled) {
        Rotate(type);
    } else {
        HideRotateButtons();
    }
}

BaseBuildTriggerCollider* ParentableBuildTriggerCollider::HandleBuilding(BuildItemId type,
                                                                         engine::RaycastHit& hit,
                                                                         bool forceBuild,
                                                                         Player* instigator) {
    const SwayPause sway(*this);
    ShowPreview(type, hit, instigator);
    if (!ActionTaken(forceBuild, instigator) || !_phantom) return this;
    engine::Transform* parent = ParentTransform();
    PlayBuildSound(parent ? parent->position() : transform().position());
    SpendRecipe(instigator, type);
    EntitiesManager* entities = EntitiesManager::Instance();
    if (!entities) return this;
    // The template has to be chosen by the same flag and parent type as in ShowPreview, or the
    // built piece would not match the preview shown for it.
    BasePoolingBuilding* piece =
        PieceFromPool(useParentableDependTemplate ? entities->CreateTemplateObject(type, parentBuildType)
                                                  : entities->CreateTemplateObject(type),
                      parent);
    if (!piece) return this;
    TakePose(*piece, _phantom->transform());
    piece->OnBuildHammer();
    BuildBookkeeping(instigator, type);
    return this;
}

BaseBuildTriggerCollider* ParentableBuildTriggerCollider::HandleMoving(engine::RaycastHit& hit,
                                                                       bool forceMove, Player* instigator,
                                                                       MovableBuildingTrigger& marker) {
    const SwayPause sway(*this);
    const BuildItemId type = marker.GetBuildItemId();
    ShowPreview(type, hit, instigator);
    BasePoolingBuilding* piece = marker.BaseBuilding();
    // By now ShowPreview has run, so an unconfirmed move still updates the preview while the piece
    // stays where it was.
    if (!piece || !_phantom || !ActionTaken(forceMove, instigator)) return this;
    engine::Transform* parent = ParentTransform();
    PlayBuildSound(parent ? parent->position() : transform().position());
    piece->transform().SetParent(parent, true);
    TakePose(*piece, _phantom->transform());
    PlayBuildBurst(marker.transform(), *piece);
    // Looks for the building on the parent object itself; with no parent, null is reported.
    marker.OnSuccessMove(parent ? parent->gameObject().GetComponent<BasePoolingBuilding>() : nullptr);
    MoveBookkeeping(instigator, type);
    return this;
}

// Switches the preview off but keeps the reference; the next ShowPreview overwrites it.
void ParentableBuildTriggerCollider::OnBuildOut() {
    if (_phantom) _phantom->Deactivate();
}

// The preview belongs to this place and is not looked up by type, so the hit is unused and the
// method only activates the preview without moving it.
BaseBuildTriggerCollider* WindowFrameBuildTriggerCollider::HandleBuilding(BuildItemId type,
                                                                          engine::RaycastHit& /*hit*/,
                                                                          bool forceBuild,
                                                                          Player* instigator) {
    const SwayPause sway(*this);
    if (windowFramePhantom) windowFramePhantom->Activate();
    if (!ActionTaken(forceBuild, instigator) || !windowFramePhantom) return this;
    PlayBuildSound(transform().position());
    RootToFloorPose();
    EntitiesManager* entities = EntitiesManager::Instance();
    if (!entities) return this;
    // Without a _baseBuilding the template is still requested, with None as the parent type.
    const BuildItemId parentType = _baseBuilding ? _baseBuilding->buildItemId : BuildItemId::None;
    BasePoolingBuilding* piece =
        PieceFromPool(entities->CreateTemplateObject(type, parentType), GetParentBuild(type));
    if (!piece) return this;
    TakePose(*piece, windowFramePhantom->transform());
    piece->OnBuildHammer();
    // Reached only once the piece exists: a missing EntitiesManager or a null piece returns
    // earlier.
    SpendRecipe(instigator, type);
    BuildBookkeeping(instigator, type);
    return this;
}

BaseBuildTriggerCollider* WindowFrameBuildTriggerCollider::HandleMoving(engine::RaycastHit& /*hit*/,
                                                                        bool forceMove, Player* instigator,
                                                                        MovableBuildingTrigger& marker) {
    const SwayPause sway(*this);
    if (windowFramePhantom) windowFramePhantom->Activate();
    BasePoolingBuilding* piece = marker.BaseBuilding();
    if (!piece || !windowFramePhantom || !ActionTaken(forceMove, instigator)) return this;
    PlayBuildSound(transform().position());
    RootToFloorPose();
    // Kept in a local because the same parent serves both the reparenting and the building
    // reported to the marker.
    engine::Transform* parent = GetParentBuild(marker.GetBuildItemId());
    piece->transform().SetParent(parent, true);
    TakePose(*piece, windowFramePhantom->transform());
    PlayBuildBurst(marker.transform(), *piece);
    // The search goes through the parents, so the building component may sit above the transform
    // the frame is attached to.
    marker.OnSuccessMove(parent ? parent->gameObject().GetComponentInParent<BasePoolingBuilding>(true)
                                : nullptr);
    MoveBookkeeping(instigator, marker.GetBuildItemId());
    return this;
}

void WindowFrameBuildTriggerCollider::OnBuildOut() {
    if (windowFramePhantom) windowFramePhantom->Deactivate();
}

}  // namespace Torvane::Building
