/*
 * Places lift sections and stove extensions onto the piece they extend, either new from the pool
 * or carried there by a marker. Each handler pauses the raft's sway, then calls PlaceNewPiece or
 * PlaceMovedPiece, which first pose the preview and return null until the action is taken. Only
 * with a piece in hand does the handler link it to its lift or stove and do the bookkeeping. The
 * link is searched upwards through the hierarchy, so it depends on the piece already hanging under
 * the attach parent.
 */
#include "game/building/snapping/ExpandTriggerColliders.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/building/moving/MovableBuildingTrigger.hpp"
#include "game/building/pieces/KaminExpandBaseBuilding.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/devices/kamin/KaminBaseBuilding.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "game/player/Player.hpp"

namespace Torvane::Building {

using Enums::BuildItemId;

namespace {

// The outermost lift above the piece.
LiftBaseBuilding* RootLift(const BasePoolingBuilding& piece) {
    // The walk starts at the parent, so the piece itself never counts, and each lift found
    // replaces the one before. For a section under lift B, itself under lift A, the result is A;
    // with no lift above it is null.
    LiftBaseBuilding* root = nullptr;
    for (engine::Transform* t = piece.transform().parent(); t; t = t->parent())
        if (auto* lift = t->gameObject().GetComponent<LiftBaseBuilding>()) root = lift;
    return root;
}

PhantomScript* CachedPhantom(BuildItemId type) {
    const PhantomManager* previews = PhantomManager::Instance();
    return previews ? previews->CachedPhantom(type) : nullptr;
}

}  // namespace

void LiftExpandTriggerCollider::ShowPreview(BuildItemId type, engine::RaycastHit& hit, Player* instigator,
                                            PhantomScript* extrasOf) {
    // Posing comes before the local-player check because the placing methods copy the preview's
    // pose for a remote instigator too. Only the extras and the rotate buttons are local display.
    SetPhantomPos(type, hit);
    if (!IsLocal(instigator)) return;
    if (extrasOf) extrasOf->SetVisibleAdditional(false);
    HideRotateButtons();
}

BasePoolingBuilding* LiftExpandTriggerCollider::PlaceNewPiece(BuildItemId type, engine::RaycastHit& hit,
                                                              bool forceBuild, Player* instigator,
                                                              PhantomScript* poseFrom) {
    ShowPreview(type, hit, instigator, poseFrom);
    // Null means the action was not taken and only the preview was updated.
    if (!ActionTaken(forceBuild, instigator)) return nullptr;
    BasePoolingBuilding* piece = PieceFromPool(type, attachParentTransform.get());
    if (!piece) return nullptr;
    // Without `poseFrom` the piece keeps the pose it had when it came from the pool.
    if (poseFrom) TakePose(*piece, poseFrom->transform());
    PlayBuildSound(piece->transform().position());
    // The holder is straightened only after the pose has been copied, since turning it earlier
    // could turn the preview along with it.
    HolderToNoRotation();
    return piece;
}

BasePoolingBuilding* LiftExpandTriggerCollider::PlaceMovedPiece(engine::RaycastHit& hit, bool forceMove,
                                                                Player* instigator,
                                                                MovableBuildingTrigger& marker,
                                                                PhantomScript* extrasOf) {
    const BuildItemId type = marker.GetBuildItemId();
    ShowPreview(type, hit, instigator, extrasOf);
    BasePoolingBuilding* piece = marker.BaseBuilding();
    if (!piece || !ActionTaken(forceMove, instigator)) return nullptr;
    // The world pose is kept while reparenting, so without a cached preview the piece stays where
    // it stood. `extrasOf` has no part in the pose; it only names the preview whose extras are
    // hidden.
    piece->transform().SetParent(attachParentTransform.get(), true);
    if (PhantomScript* preview = CachedPhantom(type)) TakePose(*piece, preview->transform());
    PlayBuildSound(piece->transform().position());
    HolderToNoRotation();
    return piece;
}

BaseBuildTriggerCollider* LiftExpandTriggerCollider::HandleBuilding(BuildItemId type, engine::RaycastHit& hit,
                                                                    bool forceBuild, Player* instigator) {
    // Lives until the handler returns, so sway comes back on the early return as well as after a
    // finished build.
    const SwayPause sway(*this);
    BasePoolingBuilding* piece = PlaceNewPiece(type, hit, forceBuild, instigator, CachedPhantom(type));
    if (!piece) return this;
    SpendRecipe(instigator, type);
    auto* section = dynamic_cast<LiftBaseBuilding*>(piece);
    // `base` can be non-null only when `section` is, which is why testing `base` alone is enough
    // before using `section`. The parent id is set before OnBuildHammer runs.
    if (LiftBaseBuilding* base = section ? RootLift(*section) : nullptr) section->SetParentId(*base);
    piece->OnBuildHammer();
    BuildBookkeeping(instigator, type);
    return this;
}

BaseBuildTriggerCollider* LiftExpandTriggerCollider::HandleMoving(engine::RaycastHit& hit, bool forceMove,
                                                                  Player* instigator,
                                                                  MovableBuildingTrigger& marker) {
    const SwayPause sway(*this);
    const BuildItemId type = marker.GetBuildItemId();
    BasePoolingBuilding* piece = PlaceMovedPiece(hit, forceMove, instigator, marker, CachedPhantom(type));
    if (!piece) return this;
    auto* section = dynamic_cast<LiftBaseBuilding*>(piece);
    LiftBaseBuilding* base = section ? RootLift(*section) : nullptr;
    if (base) section->SetParentId(*base);
    // `base` is null here when the piece is not a lift section or has no lift above it.
    marker.OnSuccessMove(base);
    MoveBookkeeping(instigator, type);
    return this;
}

BaseBuildTriggerCollider* KaminExpandTriggerCollider::HandleBuilding(BuildItemId type,
                                                                     engine::RaycastHit& hit, bool forceBuild,
                                                                     Player* instigator) {
    const SwayPause sway(*this);
    // The root is turned before the preview is posed, so the pose copied to the piece already
    // reflects the floor rotation. This happens on each call, also when no action is taken.
    transform().root().SetEulerAngles(PhantomManager::defaultFloorRotation);
    // The pose comes from the preview of the type the snap set last activated, not from a lookup
    // by `type`. Without a snap set it is null and no pose is copied.
    BasePoolingBuilding* piece = PlaceNewPiece(type, hit, forceBuild, instigator,
                                               buildTrigger ? buildTrigger->LastPhantom() : nullptr);
    if (!piece) return this;
    // The search begins at the piece's parent and gives null when the piece has no parent or no
    // stove is found; an extension is handed that null as it is.
    auto* kamin =
        piece->transform().parent()
            ? piece->transform().parent()->gameObject().GetComponentInParent<KaminBaseBuilding>(true)
            : nullptr;
    if (auto* extension = dynamic_cast<KaminExpandBaseBuilding*>(piece)) {
        extension->OnBuildHammer(kamin);
    } else {
        piece->OnBuildHammer();
    }
    SpendRecipe(instigator, type);
    BuildBookkeeping(instigator, type);
    return this;
}

BaseBuildTriggerCollider* KaminExpandTriggerCollider::HandleMoving(engine::RaycastHit& hit, bool forceMove,
                                                                   Player* instigator,
                                                                   MovableBuildingTrigger& marker) {
    const SwayPause sway(*this);
    transform().root().SetEulerAngles(PhantomManager::defaultFloorRotation);
    // The snap set's last preview only has its extras hidden here; the pose still comes from the
    // cached preview of the marker's own type.
    BasePoolingBuilding* piece = PlaceMovedPiece(hit, forceMove, instigator, marker,
                                                 buildTrigger ? buildTrigger->LastPhantom() : nullptr);
    if (!piece) return this;
    KaminBaseBuilding* kamin = piece->GetComponentInParent<KaminBaseBuilding>(true);
    // The steam position and parent id are passed on only when the piece is an extension and a
    // stove was found. Otherwise the move still completes, with the burst, the marker's notice and
    // the bookkeeping below.
    if (auto* extension = dynamic_cast<KaminExpandBaseBuilding*>(piece); extension && kamin) {
        kamin->SetFireSteamPos(extension->FireSteamPos());
        extension->SetParentKaminId(kamin->id);
    }
    PlayBuildBurst(marker.transform(), *piece);
    marker.OnSuccessMove(kamin);
    MoveBookkeeping(instigator, marker.GetBuildItemId());
    return this;
}

}  // namespace Torvane::Building
