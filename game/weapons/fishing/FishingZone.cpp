/*
 * Keeps the cast marker's colour in step with its surroundings and uses that colour as the state
 * itself: IsFree reads it back from the sprite. While checkingZoneNow is set, Update runs
 * CheckZone, which looks for blockers and then for a clear sight at timed intervals. Otherwise it
 * waits until the owner's view faces the landed float, then locks the line and switches the marker
 * off. Enabling the object starts the checks again.
 */
#include "game/weapons/fishing/FishingZone.hpp"

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "game/player/Player.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/weapons/fishing/Cork.hpp"
#include "game/weapons/fishing/FishingRod.hpp"

namespace {

constexpr engine::Vector3 kRestPosition{0.0f, -0.85f, 3.0f};
// Cosine of the widest angle that still counts as facing the float: 0.8 is about 37 degrees to
// either side.
constexpr float kFacingDot = 0.8f;

float SquaredDistance(const engine::Color& a, const engine::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void FishingZone::Awake() {
    if (Player* owner = GetComponentInParent<Player>(true)) playerOwner = *owner;
}

void FishingZone::Reset() {
    transform().SetLocalPosition(kRestPosition);
    SetColor(colorBlue);
}

void FishingZone::SetColor(const engine::Color& color) {
    if (sr) sr->SetColor(color);
}

bool FishingZone::IsFree() const {
    // Compared with a tolerance: one channel off by 0.001 gives 1e-6, which is too far to count as
    // free. Without a sprite the marker is never free.
    return sr && SquaredDistance(sr->color(), colorBlue) < 1e-10f;
}

bool FishingZone::HasBlockers() {
    const LayerManager* layers = LayerManager::Instance();
    return engine::Physics::OverlapSphereNonAlloc(transform().position(), radiusCheck, buildingNearestCollide,
                                                  layers ? layers->buildBlockerLayerMask : 0) > 0;
}

void FishingZone::OnCorkCollisionWater() {
    SetColor(colorGreen);
    if (playerOwner && playerOwner->cameraControll) playerOwner->cameraControll->EnableLookCork();
}

void FishingZone::OnEnable() {
    checkingZoneNow = true;
}

void FishingZone::OnDisable() {
    checkingZoneNow = false;
    StopAllRoutines();
}

void FishingZone::Update() {
    if (checkingZoneNow)
        CheckZone();
    else
        TurnTowardsLandedFloat();
}

engine::Vector3 FishingZone::SightOrigin() const {
    const PlayerCameraControl* view = playerOwner ? playerOwner->cameraControll.get() : nullptr;
    if (view && view->mainCamera) return view->mainCamera->transform().position();
    if (view) return view->transform().position();
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform().position() : transform().position();
}

void FishingZone::CheckZone() {
    const float now = engine::App::Current().time().time();
    // A check at 10.0 moves the next one past 10.25, so the physics queries run at most about four
    // times a second.
    if (now <= nextCheckTime) return;
    nextCheckTime = now + kCheckInterval;
    // A blocker settles the colour, so the sight ray is not cast.
    if (HasBlockers()) {
        SetColor(colorRed);
        return;
    }
    const engine::Vector3 from = SightOrigin();
    const engine::Vector3 towards = transform().position() - from;
    const float length = glm::length(towards);
    // A marker exactly at the sight origin has no direction; the fixed one avoids dividing by
    // zero.
    const engine::Vector3 direction = length > 0.0f ? towards / length : engine::Vector3{0.0f, 0.0f, 1.0f};
    const LayerManager* layers = LayerManager::Instance();
    const int hits = engine::Physics::RaycastNonAlloc(engine::Ray{from, direction}, raycastHits, kSightLength,
                                                      layers ? layers->fishingCheckMask : 0);
    SetColor(hits > 0 ? colorRed : colorBlue);
}

void FishingZone::TurnTowardsLandedFloat() {
    if (!playerOwner || !playerOwner->cameraControll || !playerOwner->cameraControll->lookToCork) return;
    const engine::Transform* pivot = playerOwner->cameraControll->rotateY.get();
    FishingRod* rod = playerOwner->ActiveFishingRod();
    Cork* cork = rod ? rod->CorkScript() : nullptr;
    if (!pivot || !cork) return;
    engine::Vector3 d = cork->corkPos - pivot->position();
    // Only the horizontal bearing to the float counts, however far below the view it lies.
    d.y = 0.0f;
    const float length = glm::length(d);
    if (length < 1e-5f || glm::dot(d / length, pivot->forward()) <= kFacingDot) return;
    cork->LockLine();
    gameObject().SetActive(false);
}
