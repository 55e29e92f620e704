/*
 * Moves a fishing float through its states: hanging on the rod, waiting on the water, a bite, and
 * the struggle with the fish. Landing starts the wait on the owner's copy; from there Update
 * counts the timers, and ChangeState does the setup of each new state. While waiting, FreeBob
 * places the cork on the waves; during the struggle CatchStep places it from the rod and fish
 * positions. Other peers run no Update logic and receive the reset and the start of the catch as
 * RPCs. ResetImmidiatly brings everything back to the rod.
 */
#include "game/weapons/fishing/Cork.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/fishing/FishCatchZone.hpp"
#include "game/weapons/fishing/FishingRod.hpp"
#include "game/weapons/fishing/FishingZone.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

constexpr const char* kRpcReset = "RPC_ResetImmidiatly";
constexpr const char* kRpcStartCatch = "RPC_FishingRod_StartCatch";
// Sideways reach in world units: corkX runs from -1 to 1, so the cork moves at most 3 units to
// either side of its landing point.
constexpr float kCatchReach = 3.0f;
constexpr const char* kSeaZoneTag = "Water/SwminingZone";

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

float Uniform(float a, float b) {
    return engine::SharedRandom().Range(a, b);
}

}  // namespace

// Both calls are accepted from the view's owner alone, since that peer runs the fishing logic.
const engine::RpcTableBase& Cork::rpcTable() const {
    static const auto table =
        engine::RpcTable<Cork>()
            .Add(kRpcReset, engine::RpcSender::Owner, &Cork::RPC_ResetImmidiatly)
            .Add(kRpcStartCatch, engine::RpcSender::Owner, &Cork::RPC_FishingRod_StartCatch);
    return table;
}

void Cork::Awake() {
    if (auto* view = GetComponent<engine::NetworkView>()) netView = *view;
}

// Remembers the pose on the rod, relative to the parent. The reset restores it, so it must be
// taken before the cork is cast.
void Cork::Start() {
    corkInitPos = transform().localPosition();
    corkInitRotation = transform().localEulerAngles();
}

void Cork::OnDisable() {
    StopAllRoutines();
}

// A cork without a network view counts as the player's own, which keeps fishing working offline.
bool Cork::IsOwnCopy() const {
    return !netView || netView->IsMine();
}

void Cork::SetupDifficulty(const Torvane::DifficultyFishingConfig& config) {
    fishDirectionChangeSpeed = config.fishDirectionChangeSpeed;
    fishSpeed = config.fishSpeed;
}

void Cork::ResetImmidiatly() {
    RPC_ResetImmidiatly();
    if (netView && netView->IsMine()) netView->RPC(kRpcReset, engine::RpcTarget::Others);
}

void Cork::RPC_ResetImmidiatly() {
    // Set directly instead of through ChangeState, whose None case calls this reset.
    currentState = CorkState::None;
    // Stops the delayed hiding of the waves, so that it cannot fire during the next cast.
    StopAllRoutines();
    onWater = false;
    isFreeFromRod = false;
    gotFish = false;
    isSineWave = false;
    angryFish = false;
    Show(idleWaves, false);
    Show(activeWaves, false);
    Show(splash, false);
    engine::Transform& self = transform();
    // The parent comes first, because the saved position and rotation are relative to it.
    self.SetParent(corkParent.get(), false);
    if (cachedRigidbody) cachedRigidbody->SetIsKinematic(true);
    self.SetLocalPosition(corkInitPos);
    self.SetLocalEulerAngles(corkInitRotation);
    self.SetLocalScale(_defaultScale);
    if (CatchZone) CatchZone->gameObject().SetActive(false);
}

void Cork::RPC_FishingRod_StartCatch() {
    if (playerOwner && playerOwner->armsAnimator) playerOwner->armsAnimator->FishingRod_StartCatchAnim();
    if (FishingRod && FishingRod->cachedAnimator)
        FishingRod->cachedAnimator->SetTrigger("FishingRod_StartCatch");
}

float Cork::DistanceToRod() const {
    const engine::Vector3 top = corkTop ? corkTop->position() : transform().position();
    return FishingRod ? glm::distance(top, FishingRod->transform().position()) : 0.0f;
}

// Fixes the line at its present length, so that the joint allows no more distance than there is
// now.
void Cork::LockLine() {
    ropeLength = DistanceToRod();
    if (joint) joint->SetMaxDistance(ropeLength);
}

void Cork::ChangeState(CorkState newState) {
    // Entering the current state again does nothing, so the timers are not drawn anew.
    if (newState == currentState) return;
    currentState = newState;
    switch (newState) {
        case CorkState::None:
            ResetImmidiatly();
            break;
        // Each wait draws a fresh time between the x and y of the rod's range. A yMove of 0 makes
        // the next Dip begin a new movement.
        case CorkState::WaitFishAttack:
            yMove = 0.0f;
            gotFish = false;
            if (FishingRod)
                fishAttackWaitTimer =
                    Uniform(FishingRod->fishAttackWaitTimer.x, FishingRod->fishAttackWaitTimer.y);
            break;
        case CorkState::FishAttack:
            angryFish = false;
            gotFish = true;
            if (FishingRod)
                fishAttackTimer = Uniform(FishingRod->fishAttackTimer.x, FishingRod->fishAttackTimer.y);
            Show(idleWaves, false);
            Show(activeWaves, true);
            break;
        case CorkState::AngryFish:
            angryFish = true;
            // Ends the free floating: Update stops calling FreeBob, and water contacts no longer
            // count as a landing.
            isFreeFromRod = false;
            gotFish = false;
            isSineWave = false;
            // Lies outside the -1 to 1 range that CatchStep clamps to, so the first step pulls
            // three times as hard as the limit allows later.
            xMove = -3.0f;
            LockLine();
            thisTransformPosition = transform().position();
            Show(idleWaves, false);
            Show(activeWaves, true);
            if (AudioManager* audio = AudioManager::Instance())
                audio->Play(z_SoundConst::Event::Character_Items_pl_fishingrod_bite);
            if (FishingRod) FishingRod->PlayReelLoopSound();
            // Played here directly, because the RPC below goes to the other peers only.
            RPC_FishingRod_StartCatch();
            if (netView && netView->IsMine()) netView->RPC(kRpcStartCatch, engine::RpcTarget::Others);
            break;
    }
}

void Cork::OnCollisionEnter(const engine::Collision& collision) {
    OnTouched(collision.gameObject());
}

void Cork::OnTriggerEnter(engine::Collider& other) {
    OnEntered(other.gameObject());
}

void Cork::OnEntered(const engine::SceneObject& zone) {
    // The cork must be off the rod, otherwise wading with it in hand would count as a cast.
    if ((zone.CompareTag("Water") || zone.CompareTag(kSeaZoneTag)) && isFreeFromRod) LandOnWater();
}

void Cork::OnTouched(const engine::SceneObject& surface) {
    if (surface.CompareTag("Dovo")) onWater = true;
    if (surface.CompareTag("Water") && isFreeFromRod) LandOnWater();
}

void Cork::LandOnWater() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(z_SoundConst::Event::Environment_env_bobber);
    engine::Transform& self = transform();
    onWater = true;
    // Stays the landing point for the whole catch. CatchStep and the catch circle measure from it,
    // even if the cork has drifted since.
    corkPos = self.position();
    thisLocalPosition = corkPos;
    corkX = 0.0f;
    if (FishingRod) rodX = FishingRod->GetAngle();
    if (playerOwner && playerOwner->fpsController)
        self.SetEulerAngles(playerOwner->fpsController->transform().localEulerAngles());
    thisRotation = self.eulerAngles();
    // From here on the script sets the position, so physics must not move the cork as well.
    if (cachedRigidbody) cachedRigidbody->SetIsKinematic(true);
    // The distance at landing becomes the line's limit, against which FreeBob measures how far the
    // rod has moved away.
    if (joint) joint->SetMaxDistance(DistanceToRod());
    Show(idleWaves, true);
    if (fishZone) fishZone->OnCorkCollisionWater();
    // A copy on another peer rests where the replayed flight put it; only the owner waits for a bite.
    if (IsOwnCopy()) ChangeState(CorkState::WaitFishAttack);
    thisLocalPosition = self.localPosition();
    // The random height offset lies between -0.2 and 0.2: a draw of 0.75 gives (1.5 - 1) * 0.2 =
    // 0.1. Without randomizing the cork sits slightly low.
    rnd = randomizeHeight ? (2.0f * Uniform(0.0f, 1.0f) - 1.0f) * 0.2f : -0.025f;
    thisTransformPosition = thisLocalPosition;
    if (randomizeRotation)
        self.SetEulerAngles(self.localEulerAngles() +
                            engine::Vector3{0.0f, Uniform(0.0f, 1.0f) * 360.0f, 0.0f});
    thisRotation = self.localEulerAngles();
    isSineWave = true;
}

void Cork::Update() {
    if (!IsOwnCopy()) return;
    const float dt = engine::App::Current().time().deltaTime();
    // Runs before the state step, so a bite that starts in this frame takes over the position from
    // here. The effects and the circle come last and see the new state.
    if (isSineWave && isFreeFromRod) FreeBob(dt);
    switch (currentState) {
        case CorkState::AngryFish:
            CatchStep(dt);
            break;
        case CorkState::FishAttack:
            BiteStep(dt);
            break;
        case CorkState::WaitFishAttack:
            fishAttackWaitTimer -= dt;
            if (fishAttackWaitTimer <= 0.0f) ChangeState(CorkState::FishAttack);
            break;
        case CorkState::None:
            break;
    }
    EffectsStep();
    CatchCircleStep();
}

void Cork::Dip(float minSpeed, float maxSpeed, float dt) {
    if (yMove == 0.0f) {
        corkDown = true;
        corkUp = false;
        yMovePrev = Uniform(-0.15f, 0.1f);
        speed = Uniform(minSpeed, maxSpeed);
    }
    if (corkDown) {
        yMove += (yMovePrev - yMove) * engine::Clamp01(speed * dt);
        if (yMove <= yMovePrev + 0.0001f) yMove = yMovePrev;
    }
    if (yMove == yMovePrev) {
        corkDown = false;
        corkUp = true;
        yMove = engine::MoveTowards(yMove, 0.0f, dt);
    } else if (corkUp) {
        yMove = engine::MoveTowards(yMove, 0.0f, dt);
    }
}

void Cork::BiteStep(float dt) {
    fishAttackTimer -= dt;
    // When the time is up the cork goes back to waiting, and the return keeps the rest of this
    // step from starting the catch.
    if (fishAttackTimer <= 0.0f) {
        ChangeState(CorkState::WaitFishAttack);
        return;
    }
    if (yMove == 0.0f) Show(splash, true);
    Dip(25.0f, 50.0f, dt);
    ChangeState(CorkState::AngryFish);
}

void Cork::CatchStep(float dt) {
    if (!angryFish) return;
    Dip(20.0f, 33.33f, dt);
    const auto* input = Torvane::InputSystem::InputController::Instance();
    const float look = input ? input->Input().mouseX : 0.0f;
    SettingsGameManager* settings = SettingsGameManager::Instance();
    const float sensitivity = settings ? settings->model().Sensetivity : 1.0f;
    // rodX is the player's side and corkX the cork's, both from -1 to 1. A mouse move of 2 at
    // sensitivity 1 and dt 0.02 shifts the rod by 0.02.
    rodX = engine::Clamp(rodX + look * sensitivity * 0.5f * dt, -1.0f, 1.0f);
    // The fish pulls first, then the cork drifts toward the rod, so steering against the pull
    // brings it back.
    corkX += xMove * fishSpeed * dt;
    corkX += (rodX - corkX) * dt;
    corkX = engine::Clamp(corkX, -1.0f, 1.0f);
    // A cork far from the rod drags the rod along. With the rod at 0.8, the cork at 0.2 and dt
    // 0.02, the rod moves 0.012 to 0.788.
    if (std::fabs(rodX - corkX) > 0.5f) rodX = engine::Clamp(rodX + (corkX - rodX) * dt, -1.0f, 1.0f);
    // The clamp returns exactly 1 or -1 at the ends, so the equality holds there. As xMove
    // subtracts fishDirection, a rod held at one end makes the fish pull to the other.
    if (std::fabs(rodX) == 1.0f) fishDirection = rodX;
    // Turns the fish around at random in about 3 of 100 steps; being per frame, it happens more
    // often at higher frame rates.
    if (Uniform(0.0f, 1.0f) > 0.971f) fishDirection = -fishDirection;
    xMove = engine::Clamp(xMove - fishDirection * fishDirectionChangeSpeed, -1.0f, 1.0f);
    if (FishingRod) FishingRod->MoveRod(rodX);
    const engine::Transform* pitch =
        playerOwner && playerOwner->cameraControll ? playerOwner->cameraControll->rotateX.get() : nullptr;
    const engine::Vector3 right = pitch ? pitch->right() : engine::Vector3{1.0f, 0.0f, 0.0f};
    transform().SetPosition(corkPos + right * (kCatchReach * corkX) +
                            engine::Vector3{0.0f, multiplier * (yMove + WaveOffset()), 0.0f});
}

// Averages two sine waves one radian apart, so the result stays within w of rnd. Without a
// WeatherManager the clock stands at 0 and the height no longer changes with time.
float Cork::WaveOffset() const {
    const WeatherManager* weather = WeatherManager::Instance();
    const float clock = weather ? weather->kestrixTime : 0.0f;
    const float w = 0.2f * (weather ? weather->waveHeightMultiplyer : 1.0f);
    const float s1 = std::sin(4.0f * clock + thisTransformPosition.x - 1.0f);
    const float s2 = std::sin(4.0f * clock + thisTransformPosition.x);
    return ((rnd + w * s2) + (rnd + w * s1)) / 2.0f;
}

float Cork::WaveTilt() const {
    const WeatherManager* weather = WeatherManager::Instance();
    const float clock = weather ? weather->kestrixTime : 0.0f;
    const float w = 0.2f * (weather ? weather->waveHeightMultiplyer : 1.0f);
    const float s1 = std::sin(4.0f * clock + thisTransformPosition.x - 1.0f);
    const float s2 = std::sin(4.0f * clock + thisTransformPosition.x);
    // Uses the same two waves as WaveOffset, so the tilt fits the height. Their difference is
    // taken as the sine of the angle: 0.1 gives about 5.7 degrees. The clamp keeps asin within its
    // domain, since high waves could exceed 1.
    return std::asin(engine::Clamp(w * (s2 - s1), -1.0f, 1.0f)) * engine::kRad2Deg;
}

void Cork::FreeBob(float dt) {
    ropeLength = DistanceToRod();
    if (FishingRod) FishingRod->fishing = true;
    engine::Transform& self = transform();
    self.SetPosition(engine::Vector3{
        thisLocalPosition.x, multiplier * (WaveOffset() + yMove) + thisLocalPosition.y, thisLocalPosition.z});
    const float limit = joint ? joint->maxDistance() : ropeLength;
    // Here xMove holds how far the line is overstretched, and 0 when it is slack or has no joint.
    // With a limit of 5 and a distance of 5.5 it is 0.5; a rod 4 units away in x then pulls the
    // cork 0.04 * 0.5 * 4 = 0.08 at dt 0.02.
    xMove = ropeLength > limit ? ropeLength - limit : 0.0f;
    if (FishingRod) {
        const float k = engine::Clamp01(2.0f * dt);
        const engine::Vector3 rod = FishingRod->transform().position();
        const engine::Vector3 position = self.position();
        thisLocalPosition.x += k * xMove * (rod.x - position.x);
        thisLocalPosition.z += k * xMove * (rod.z - position.z);
    }
    // Built from the rotation saved at landing, so the tilt does not add up over frames.
    self.SetEulerAngles(thisRotation + engine::Vector3{0.0f, 0.0f, multiplier * WaveTilt()});
}

void Cork::EffectsStep() {
    if (gotFish || angryFish) return;
    if (idleWaves && !idleWaves->activeSelf() && onWater) idleWaves->SetActive(true);
    if (activeWaves && activeWaves->activeSelf())
        StartRoutine([](engine::Ref<engine::SceneObject> waves) -> engine::Routine {
            co_await engine::WaitForSeconds(2.0f);
            if (waves) waves->SetActive(false);
        }(activeWaves));
    Show(splash, false);
}

void Cork::CatchCircleStep() {
    if (!CatchZone) return;
    engine::SceneObject& circle = CatchZone->gameObject();
    if (!angryFish) {
        circle.SetActive(false);
        return;
    }
    circle.SetActive(true);
    // Marks the landing point, so the circle stays put while the cork is pulled from side to side.
    CatchZone->transform().SetPosition(corkPos);
}
