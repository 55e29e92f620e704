/*
 * Moves the player's body and keeps its animation, sounds and swimming state in step with the
 * movement. Update turns input into moveInput, a speed and targetDirection, then runs at most one
 * of the fly, climb, swim or normal movements. LateUpdate follows with ground tracking, jump
 * requests and landing, so a jump pressed in one frame starts in a later NormalMovement. The
 * onDovo flag links the parts: the water triggers and StopSwimming change it, speed, collider
 * shape, animation and sounds read it, and the network stream carries it. Bodies that belong to
 * another player skip both frame methods.
 */
#include "game/player/FirstPersonController.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/TerrainSplat.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

using Sound = z_SoundConst::Event;

constexpr float kSwimmingSpeed = 1.5f;
constexpr float kRunSpeed = 4.5f;
constexpr float kFastRunSpeed = 5.25f;  // PvP rooms and islands
constexpr float kFlagCarrierFactor = 0.85f;
// Rise of the ground object between two ground records above which the body is carried along;
// smaller rises are left to the controller.
constexpr float kRiseFollowed = 0.005f;
constexpr float kSwimUpSpeed = 3.0f;
// Grace time after leaving the swimming zone. Entering again within it cancels the pending stop,
// so bobbing at the edge does not switch the state back and forth.
constexpr float kStopSwimmingDelay = 0.5f;

// Returns null while there is no input controller; callers treat that as no input at all.
const Torvane::InputSystem::InputControllerModel* InputSnapshot() {
    auto* hub = Torvane::InputSystem::InputController::Instance();
    return hub ? &hub->Input() : nullptr;
}

bool GameBlocked() {
    Torvane::GameManager* manager = Torvane::GameManager::Instance();
    return manager && manager->IsBlockedGame();
}

bool OnIsland() {
    Torvane::GameManager* manager = Torvane::GameManager::Instance();
    return manager && manager->IsIsland;
}

// Compares squared distance, so vectors less than about 0.00001 apart count as equal. Both are
// expected at the same length, since nothing is normalised here.
bool SameDirection(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

void PlaySound(const engine::Guid& event) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(event);
}

void HideBuildingHint() {
    if (BaseUIManager* ui = BaseUIManager::Instance())
        if (ui->canBuilding) ui->canBuilding->SetActive(false);
}

}  // namespace

// Looked up on first use and cached, so it works before Start; while no player is found, each call
// searches again.
Player* FirstPersonController::PlayerOwner() const {
    if (!playerOwner_) playerOwner_ = GetComponentInParent<Player>(true);
    return playerOwner_.get();
}

int32_t FirstPersonController::ViewID() const {
    return view_ ? view_->viewId() : 0;
}

// Outside a room, or without a network view, the body counts as the local player's own.
bool FirstPersonController::IsOwner() const {
    return !LobbyController::InRoom() || !view_ || view_->IsMine();
}

bool FirstPersonController::IsGrounded() const {
    return controller_ && controller_->isGrounded();
}

float FirstPersonController::DeltaTime() const {
    return engine::App::Current().time().deltaTime();
}

// The view has to be found before IsOwner is asked, because a missing view makes that answer true.
void FirstPersonController::Awake() {
    transform().SetRotation(engine::Euler(0.0f, 120.0f, 0.0f));
    view_ = GetComponentInParent<engine::NetworkView>(true);
    if (Player* owner = PlayerOwner()) owner->SetCurrentState(PlayerState::Stay);
    if (IsOwner()) {
        if (PvPDamageTrigger) PvPDamageTrigger->SetEnabled(false);
        isPvP = LobbyController::IsPvPRoom();
    }
    if (SettingsGameManager* settings = SettingsGameManager::Instance())
        _alwaysRun = settings->model().alwaysRun;
    // Paired with the unsubscription in OnDestroy; without it the event would still refer to a
    // destroyed controller.
    SettingsWindow::AlwaysRunChanged().Subscribe(this, &FirstPersonController::OnAlwaysRunChanged);
}

void FirstPersonController::OnDestroy() {
    SettingsWindow::AlwaysRunChanged().UnsubscribeOwner(this);
}

void FirstPersonController::Start() {
    controller_ = GetComponent<engine::CharacterController>();
    m_Jumping = false;
    m_StepCycle = 0.0f;
    m_NextStep = 0.0f;
    _jumpMultiplayerTrampoline = 1.0f;
}

void FirstPersonController::OnDisable() {
    ResetMoveAnimations();
}

// The jump flag is cleared together with the animator's, so UpdateJumpAnimation does not later end
// a jump that was already reset.
void FirstPersonController::ResetMoveAnimations() {
    Player* owner = PlayerOwner();
    if (!owner || !owner->armsAnimator) return;
    owner->armsAnimator->ResetMovementAnim();
    owner->armsAnimator->UpdateJumpAnim(false);
    jumpAnimationOn_ = false;
}

void FirstPersonController::Update() {
    if (!IsOwner()) return;
    const float deltaTime = DeltaTime();
    // The countdown stands still while the game is blocked. It ends before the collider is fitted
    // and the speed computed, so both already use the out-of-water values in that frame.
    if (timerStopSwiming > 0.0f && !GameBlocked()) {
        timerStopSwiming -= deltaTime;
        if (timerStopSwiming <= 0.0f) {
            timerStopSwiming = 0.0f;
            StopSwimming();
        }
    }
    FitColliderShape();
    const float speed = GetInput();

    // The camera's forward is flattened so that looking up or down gives no vertical movement. It
    // is not rescaled here, as NormalMovement normalises the final direction.
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Vector3 forward = camera->transform().forward();
        forward.y = 0.0f;
        targetDirection = camera->transform().right() * moveInput.x + forward * moveInput.y;
    } else {
        targetDirection = transform().right() * moveInput.x + transform().forward() * moveInput.y;
    }
    if (playerCameraControl)
        playerCameraControl->RotateView(blockMovement_, moveInput, targetDirection, deltaTime);

    // The view has already been turned above, so blocked or zipping players can still get camera
    // updates while their body stays unmoved by this method.
    if (blockMovement_ || isZipping_) return;
    // Flying wins over climbing, and climbing over water. Swimming movement is chosen by height,
    // not by isSwimming: a body inside the swimming zone but at or above waterLevelY still takes
    // NormalMovement, which therefore handles the onDovo == false case too.
    if (isFlyMode_)
        FlyModeMovement(speed, deltaTime);
    else if (isClimbing)
        ClimbingMovement(speed, deltaTime);
    else if (transform().position().y < waterLevelY)
        SwimmingMovement(speed, deltaTime);
    else
        NormalMovement(speed, deltaTime);
}

void FirstPersonController::FitColliderShape() {
    if (!controller_) return;
    if (onDovo) {
        controller_->SetSkinWidth(skinWidthOnDovo);
        controller_->SetRadius(radiusOnDovo);
    } else {
        controller_->SetSkinWidth(0.06f);
        controller_->SetRadius(0.2f);
    }
    // Comes last because the island radius replaces whichever radius was set above; the skin width
    // stays.
    if (OnIsland()) controller_->SetRadius(0.15f);
}

// Fills moveInput and isSprinting and returns the speed. Blocked input clears all three, so
// nothing from the previous frame keeps the body moving.
float FirstPersonController::GetInput() {
    moveInput = engine::Vector2(0.0f);
    const auto* input = InputSnapshot();
    const bool followsCork = playerCameraControl && playerCameraControl->lookToCork;
    if (!input || followsCork || GameBlocked()) {
        isSprinting = false;
        return 0.0f;
    }
    const engine::Vector2 raw{input->moveHorizontal, input->moveVertical};
    // The larger axis scales the speed, and moveInput is shortened only when longer than 1. A
    // half-pushed stick (0, 0.5) gives half speed; (1, 1) gives full speed with moveInput about
    // (0.71, 0.71). GetMaxSpeed still sees the previous frame's isSprinting here, since it is
    // updated further down.
    const float speed = GetMaxSpeed() * std::max(std::abs(raw.x), std::abs(raw.y));
    moveInput = glm::dot(raw, raw) > 1.0f ? glm::normalize(raw) : raw;
    const bool moving = moveInput.x != 0.0f || moveInput.y != 0.0f;
    Player* owner = PlayerOwner();
    const bool staminaAllows = owner && owner->Stats && owner->Stats->CanSprinting();
    isSprinting = moving && staminaAllows && input->sprintPressed;
    // Movement input is what reports the player as active to the match.
    if (moving && LobbyController::IsPvPRoom())
        if (PvPGameMode* match = PvPGameMode::Instance()) match->SetPlayerActive();
    return speed;
}

// In water the speed is fixed, whatever the sprint or flag. Otherwise the flag factor comes last:
// a running carrier gets 4.5 * 0.85 = 3.825, or 5.25 * 0.85 = 4.4625 in PvP rooms and on islands.
// Always-run raises the speed without setting isSprinting, so it needs no stamina and leaves
// forceSprint alone.
float FirstPersonController::GetMaxSpeed() const {
    if (!onDovo) return kSwimmingSpeed;
    float speed = MAX_SPEED;
    if (isSprinting || _alwaysRun) speed = isPvP || OnIsland() ? kFastRunSpeed : kRunSpeed;
    if (hasPvPFlag()) speed *= kFlagCarrierFactor;
    return speed;
}

void FirstPersonController::NormalMovement(float speed, float deltaTime) {
    engine::Vector3 direction = targetDirection;
    // Removes the part of the direction that points along the ground normal. Dividing by the
    // squared length lets the normal have any length: for normal (0, 2, 0) and direction (1, 1, 0)
    // the factor is 2 / 4, leaving (1, 0, 0). A near-zero normal is skipped to avoid the division.
    const float planeLength = glm::dot(normalPlane, normalPlane);
    if (planeLength >= engine::kEpsilon)
        direction -= normalPlane * (glm::dot(direction, normalPlane) / planeLength);
    const float length = glm::length(direction);
    direction = length > 1e-5f ? direction / length : engine::Vector3(0.0f);
    // Applies on top of the swimming speed: 1.5 becomes 1.125 on an island and 0.75 elsewhere.
    if (!onDovo) speed *= OnIsland() ? 0.75f : 0.5f;

    m_MoveDir.x = direction.x * speed;
    m_MoveDir.z = direction.z * speed;
    if (IsGrounded()) {
        // The constant downward push keeps the controller touching the ground. It must be set
        // before the jump checks, because StartJump overwrites it.
        m_MoveDir.y = -m_StickToGroundForce;
        // A requested jump takes precedence over the trampoline. Inside the zone the body bounces
        // without a key press, scaled by the multiplier that UpdateJumpAndLanding maintains.
        if (m_Jump)
            StartJump(m_JumpSpeed);
        else if (_inTrampolineZone)
            StartJump(m_JumpSpeed * _jumpMultiplayerTrampoline);
        // The comparison needs the older record, so prevGroundHit is replaced only afterwards.
        FollowRisingGround();
        prevGroundHit = groundHit;
    } else {
        // Forgetting the ground while airborne keeps a later landing on the same object from being
        // moved by all the distance it travelled meanwhile.
        prevGroundHit = {};
        m_MoveDir += engine::Physics::gravity() * m_GravityMultiplier * deltaTime;
    }
    if (controller_) controller_->Move(m_MoveDir * deltaTime);

    UpdateSprintForce(deltaTime);
    if (Player* owner = PlayerOwner(); owner && owner->armsAnimator) {
        owner->armsAnimator->UpdateMovementAnim({m_MoveDir.x, 0.0f, m_MoveDir.z}, forceSprint, moveInput);
        owner->armsAnimator->UpdateSwimAnimSpeed(moveInput, !onDovo);
        owner->armsAnimator->SetSwimmingAnim(!onDovo);
    }
    UpdateJumpAnimation();
    ProgressStepCycle(speed, deltaTime);
}

// Compares two records of the same ground object. Once the rise exceeds the limit, the whole
// displacement is applied, sideways part included: a rise of 0.02 with a drift of 0.01 moves the
// body by both, while a rise of 0.004 moves it by neither.
void FirstPersonController::FollowRisingGround() {
    if (!groundHit.object || !(groundHit.object == prevGroundHit.object)) return;
    const engine::Vector3 displacement = groundHit.position - prevGroundHit.position;
    if (displacement.y > kRiseFollowed) SetPosition(transform().position() + displacement);
}

// Velocity for swimming, flying and climbing. Jump gives a fixed upward speed in place of the
// camera's slope. Otherwise, looking 30 degrees up with full forward input at speed 1.5 rises at
// 0.5 * 1 * 1.5 = 0.75, backward input reverses that, and purely sideways input keeps the height.
engine::Vector3 FirstPersonController::FreeVelocity(float speed) const {
    engine::Vector3 velocity =
        (transform().forward() * moveInput.y + transform().right() * moveInput.x) * speed;
    const auto* input = InputSnapshot();
    if (input && input->jump) {
        velocity.y = kSwimUpSpeed;
    } else {
        const engine::Camera* camera = engine::Camera::main();
        const float rise = camera ? camera->transform().forward().y : 0.0f;
        velocity.y = rise * moveInput.y * speed;
    }
    return velocity;
}

void FirstPersonController::SwimmingMovement(float speed, float deltaTime) {
    const engine::Vector3 velocity = FreeVelocity(speed);
    // Moves the transform directly instead of through the controller, so no gravity from m_MoveDir
    // is applied.
    transform().Translate(velocity * deltaTime, false);
    Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator) owner->armsAnimator->SetSwimmingAnim(true);
    if (owner) owner->SetCurrentState(PlayerState::Swimming);
    UpdateSprintForce(deltaTime);
    if (owner && owner->armsAnimator) {
        owner->armsAnimator->UpdateMovementAnim(velocity, forceSprint, moveInput);
        owner->armsAnimator->UpdateSwimAnimSpeed(moveInput, true);
    }
    UpdateJumpAnimation();
    ProgressStepCycle(speed, deltaTime);
}

void FirstPersonController::FlyModeMovement(float speed, float deltaTime) {
    if ((playerCameraControl && playerCameraControl->lookToCork) || GameBlocked()) return;
    // Flying counts as out of water, so the next GetMaxSpeed call uses the walking and running
    // speeds.
    onDovo = true;
    transform().Translate(FreeVelocity(speed) * deltaTime, false);
    // The clamp follows the move, so the body ends the frame inside the box on each axis; without
    // an instance there is no limit.
    if (auto* raft = Torvane::Dovo::ZaduDevudid::Instance()) {
        const engine::Bounds box = raft->GetBoundForFlying();
        transform().SetPosition(glm::clamp(transform().position(), box.min(), box.max()));
    }
    Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator) owner->armsAnimator->SetSwimmingAnim(false);
    if (owner) owner->SetCurrentState(PlayerState::Fly);
}

void FirstPersonController::ClimbingMovement(float speed, float deltaTime) {
    if ((playerCameraControl && playerCameraControl->lookToCork) || GameBlocked()) return;
    onDovo = true;
    const engine::Vector3 velocity = FreeVelocity(speed);
    Player* owner = PlayerOwner();
    ArmsAnimator* arms = owner ? owner->armsAnimator.get() : nullptr;
    const engine::Vector3 position = transform().position();
    // The climbing animation follows the height really gained since the last frame, not the input.
    // With a maximum distance of 0.05, a rise of 0.025 gives 0.5, a descent gives a negative
    // value, and a stuck body gives 0. The guard avoids dividing by zero.
    if (arms) {
        if (engine::Animator* body = arms->ThirdPersonAnimator(); body && _maxSpeedClimbingDistance > 0.0f)
            body->SetFloat(
                "ClimbingSpeed",
                std::clamp((position.y - _lastPlayerPos.y) / _maxSpeedClimbingDistance, -1.0f, 1.0f));
        arms->UpdateMovementAnim({velocity.x, 0.0f, velocity.z}, 0.0f, moveInput);
    }
    _lastPlayerPos = position;
    if (controller_) controller_->Move(velocity * deltaTime);
    if (arms) arms->UpdateMovementAnim(engine::Vector3(0.0f), 0.0f, engine::Vector2(0.0f));
}

// Consumes the request in m_Jump. m_Jumping then refuses new requests until landing, and jumpStart
// tells UpdateJumpAnimation, later in the same frame, to begin the animation.
void FirstPersonController::StartJump(float jumpSpeed) {
    m_MoveDir.y = jumpSpeed;
    if (onDovo) PlaySound(Sound::Character_Player_pl_jump);
    m_Jump = false;
    m_Jumping = true;
    jumpStart = true;
    lastJumpYPos = transform().position().y;
}

// Writes to the animator only on changes: on at the start of a jump, off once the body begins to
// fall or has landed.
void FirstPersonController::UpdateJumpAnimation() {
    Player* owner = PlayerOwner();
    ArmsAnimator* arms = owner ? owner->armsAnimator.get() : nullptr;
    if (jumpStart) {
        jumpStart = false;
        jumpEnd = false;
        jumpAnimationOn_ = true;
        if (arms) arms->UpdateJumpAnim(true);
    } else if (jumpAnimationOn_ && (m_MoveDir.y < 0.0f || !m_Jumping)) {
        jumpAnimationOn_ = false;
        jumpEnd = true;
        if (arms) arms->UpdateJumpAnim(false);
    }
}

void FirstPersonController::LateUpdate() {
    if (!IsOwner()) return;
    // The object's position is read here, after this frame's Move reported the contact. With no
    // contact groundHit keeps its old value, while the pending collider is cleared so it cannot be
    // recorded twice.
    if (pendingGround_)
        groundHit = {engine::Ref<engine::SceneObject>(pendingGround_->gameObject()),
                     pendingGround_->transform().position()};
    pendingGround_ = {};

    Torvane::GameManager* manager = Torvane::GameManager::Instance();
    // Outside the running game the movement animations are held at rest and jump presses are
    // ignored.
    if (manager && manager->gameState() != Torvane::GameState::InGame) {
        ResetMoveAnimations();
        return;
    }
    if (isFlyMode_ || isClimbing) return;
    UpdateJumpAndLanding();
}

void FirstPersonController::UpdateJumpAndLanding() {
    const auto* input = InputSnapshot();
    const bool jumpPressed = input && input->jumpDown;
    Player* owner = PlayerOwner();
    const ::Interactions* interactions = owner ? owner->Interactions.get() : nullptr;
    const bool placing = interactions && (interactions->buildMode || interactions->paintingMode);
    // The press is only remembered here; NormalMovement acts on it once grounded. Build and
    // painting modes suppress it.
    if (!m_Jump && !m_Jumping && jumpPressed && !placing) m_Jump = true;

    const bool grounded = IsGrounded();
    const float minimum = static_cast<float>(_minJumpTrampoline);
    // First grounded frame after being airborne. The step threshold is pushed 0.5 ahead so that a
    // footstep does not sound right on top of the landing.
    if (!m_PreviouslyGrounded && grounded) {
        if (onDovo) {
            PlayLandingSound();
            m_NextStep = m_StepCycle + 0.5f;
        }
        m_MoveDir.y = 0.0f;
        m_Jumping = false;
        _canMultiplayJump = true;
        // A flight without a well-timed press loses one step of the multiplier, never going below
        // the minimum. With a step of 0.25 and a minimum of 1, 1.5 falls to 1.25.
        if (!_successJumpMult)
            _jumpMultiplayerTrampoline =
                std::max(_jumpMultiplayerTrampoline - _stepJumpMultiplayerTrampoline, minimum);
        _successJumpMult = false;
    }
    // A press in mid-air inside the zone raises the multiplier by one step, up to its maximum, and
    // counts once per flight because landing re-arms _canMultiplayJump. A press outside the zone
    // resets it.
    if (!grounded && jumpPressed) {
        if (!_inTrampolineZone) {
            _jumpMultiplayerTrampoline = minimum;
        } else if (_canMultiplayJump) {
            _canMultiplayJump = false;
            _successJumpMult = true;
            _jumpMultiplayerTrampoline = std::min(_jumpMultiplayerTrampoline + _stepJumpMultiplayerTrampoline,
                                                  _maxMultiplayerJumpTrampoline);
        }
    }
    // Leaving the ground without a jump, as off a ledge, drops the downward push so that the fall
    // starts from zero vertical speed.
    if (!grounded && !m_Jumping && m_PreviouslyGrounded) m_MoveDir.y = 0.0f;
    // Two grounded frames in a row mean the bouncing has stopped, so the built-up multiplier is
    // lost.
    if (grounded && m_PreviouslyGrounded) _jumpMultiplayerTrampoline = minimum;
    // Must stay last: the landing, ledge and standing checks above compare with the previous
    // frame.
    m_PreviouslyGrounded = grounded;
}

// Moves evenly toward 0 or 1 for a smooth animation blend; with sprintIntertia at 2 the full
// change takes half a second.
void FirstPersonController::UpdateSprintForce(float deltaTime) {
    forceSprint = engine::Clamp01(
        engine::MoveTowards(forceSprint, isSprinting ? 1.0f : 0.0f, sprintIntertia * deltaTime));
}

// The cycle grows with both the real and the requested speed. At 4 for each while walking it gains
// 8 per second, so an interval of 4 gives two steps a second. The threshold advances even when no
// sound is allowed, so steps do not pile up in the water or air.
void FirstPersonController::ProgressStepCycle(float speed, float deltaTime) {
    const float currentSpeed = controller_ ? glm::length(controller_->velocity()) : 0.0f;
    if (currentSpeed > 0.0f && (moveInput.x != 0.0f || moveInput.y != 0.0f))
        m_StepCycle += (currentSpeed + (m_IsWalking ? 1.0f : m_RunstepLenghten) * speed) * deltaTime;
    if (!(m_StepCycle > m_NextStep)) return;
    m_NextStep = m_StepCycle + m_StepInterval;
    if (IsGrounded() && onDovo && !isClimbing) PlayFootstepSoundByGround(false);
}

void FirstPersonController::PlayLandingSound() {
    PlayFootstepSoundByGround(true);
}

void FirstPersonController::PlayFootstepSoundByGround(bool isLanding) {
    // The ray starts at the body's position and reaches 0.2 past half the controller's height: 0.9
    // + 0.2 = 1.1 for a height of 1.8.
    const float reach = (controller_ ? controller_->height() * 0.5f : 1.0f) + 0.2f;
    const int count =
        engine::Physics::RaycastNonAlloc(engine::Ray(transform().position(), downDir), groundHits_, reach);
    // Each collider hit plays its own sound, so stacked surfaces can sound together. Terrain
    // without a material, or a missing audio manager, ends the whole search.
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = groundHits_[static_cast<size_t>(i)];
        const engine::Collider* collider = hit.collider.get();
        if (!collider) continue;
        if (collider->CompareTag("Ground_Terrain")) {
            const engine::Renderer* renderer = collider->GetComponent<engine::Renderer>();
            const std::shared_ptr<engine::Material> material =
                renderer ? renderer->sharedMaterial() : nullptr;
            if (!material) return;
            const AudioManager* audio = AudioManager::Instance();
            if (!audio) return;
            // Terrain has one tag for several surfaces, so the kind is chosen from the splat pixel
            // at the hit point. The default surface uses the same sound for steps and landings.
            switch (audio->GetTerrainSoundType(TerrainSplatPixel(*material, hit.textureCoord), *material)) {
                case AudioManager::TerrainSoundType::Grass:
                    PlaySound(isLanding ? Sound::Character_Player_pl_land_GRASS
                                        : Sound::Character_Player_pl_footstep_GRASS);
                    break;
                case AudioManager::TerrainSoundType::Stone:
                    PlaySound(isLanding ? Sound::Character_Player_pl_land_STONE
                                        : Sound::Character_Player_pl_footstep_STONE);
                    break;
                case AudioManager::TerrainSoundType::Default:
                    PlaySound(Sound::Character_Player_pl_footstep);
                    break;
            }
        } else if (collider->CompareTag("TerrainSound/Snow")) {
            PlaySound(Sound::Character_Player_pl_footstep_SNOW);
        } else if (collider->CompareTag("Ground_Rock")) {
            PlaySound(isLanding ? Sound::Character_Player_pl_land_STONE
                                : Sound::Character_Player_pl_footstep_STONE);
        } else if (collider->CompareTag("Ground_Rock/Grass")) {
            PlaySound(isLanding ? Sound::Character_Player_pl_land_GRASS
                                : Sound::Character_Player_pl_footstep_GRASS);
        } else {
            PlaySound(Sound::Character_Player_pl_footstep);
        }
    }
}

void FirstPersonController::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    // Contacts from sideways or slanted moves are ignored, so walls do not become the ground that
    // FollowRisingGround tracks.
    if (hit.collider && SameDirection(hit.moveDirection, downDir)) pendingGround_ = hit.collider;
}

void FirstPersonController::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Water/SwminingZone")) {
        StartSwimming();
    } else if (other.CompareTag("Trampoline")) {
        OnEnterTrampolineZone();
    } else if (other.CompareTag("Player/Respawn")) {
        if (SaveLoadManager* save = SaveLoadManager::Instance())
            WarpToPosition(save->SavingData.GetPlayerSpawnPoint());
        else
            engine::LogWarning("A respawn trigger without a save manager has no spawn point", this);
        StopSwimming();
    }
}

void FirstPersonController::OnTriggerExit(engine::Collider& other) {
    // Leaving the zone only starts the countdown; Update ends the swimming when it runs out.
    if (other.CompareTag("Water/SwminingZone"))
        timerStopSwiming = kStopSwimmingDelay;
    else if (other.CompareTag("Trampoline") && IsOwner())
        OnExitTrampolineZone();
}

void FirstPersonController::StartSwimming() {
    Player* owner = PlayerOwner();
    if (!owner || !owner->IsLocal()) return;
    // Cancels a stop still pending from an earlier exit, which would otherwise end this swim.
    timerStopSwiming = 0.0f;
    onDovo = false;
    isSwimming = true;
    if (owner->armsAnimator) owner->armsAnimator->SetSwimmingAnim(true);
    if (owner->CurrentState() != PlayerState::Swimming) owner->SetCurrentState(PlayerState::Swimming);
}

void FirstPersonController::StopSwimming() {
    Player* owner = PlayerOwner();
    if (!owner || !owner->IsLocal()) return;
    onDovo = true;
    isSwimming = false;
    // The flags are reset in any case, but a state other than Swimming, such as flying, is left as
    // it is.
    if (owner->CurrentState() != PlayerState::Swimming) return;
    if (owner->armsAnimator) owner->armsAnimator->SetSwimmingAnim(false);
    owner->SetCurrentState(PlayerState::Stay);
}

void FirstPersonController::SetPosition(const engine::Vector3& position) {
    const engine::Vector3 offset = transform().position() - position;
    // Skips the physics synchronisation when the body is practically there already.
    if (glm::dot(offset, offset) < 1e-10f) return;
    transform().SetPosition(position);
    engine::Physics::SyncTransforms();
}

void FirstPersonController::WarpToPosition(const engine::Vector3& position) {
    // An enabled character controller can override a position written to its transform, so it is
    // switched off for the jump. It is switched on again only if it was on before, which keeps it
    // off during zipping or flying.
    const bool colliderOn = controller_ && controller_->enabled();
    if (colliderOn) controller_->SetEnabled(false);
    transform().SetPosition(position);
    if (colliderOn) controller_->SetEnabled(true);
    engine::Physics::SyncTransforms();
    if (!onDovo) StopSwimming();
}

void FirstPersonController::ClimbToDovo() {
    const engine::Vector3 at = transform().position();
    const engine::Vector3 forward = transform().forward();
    // Height ignores the current one: facing level along z from (1, -0.5, 4), the body lands at
    // (1, 2, 4.3).
    WarpToPosition({at.x + 0.3f * forward.x, 2.0f + 0.3f * forward.y, at.z + 0.3f * forward.z});
    StopSwimming();
}

void FirstPersonController::SetClimbing(bool climbing) {
    isClimbing = climbing;
    Player* owner = PlayerOwner();
    ArmsAnimator* arms = owner ? owner->armsAnimator.get() : nullptr;
    if (arms) arms->SetClimbingAnim(climbing);
    if (!climbing) return;
    // Gives the first climbing frame a fresh reference height; an old one would show as a sudden
    // burst of climbing speed.
    _lastPlayerPos = transform().position();
    if (arms) arms->UpdateJumpAnim(false);
    jumpAnimationOn_ = false;
}

void FirstPersonController::SetIsZipping(bool zipping) {
    isZipping_ = zipping;
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    // Clears leftover motion on both attaching and detaching, so no earlier speed carries over
    // when gravity changes.
    if (body) {
        body->SetVelocity(engine::Vector3(0.0f));
        body->SetAngularVelocity(engine::Vector3(0.0f));
        body->SetUseGravity(!zipping);
    }
    if (Player* owner = PlayerOwner()) {
        if (owner->armsAnimator) owner->armsAnimator->SetZipLineAttach(zipping);
        if (zipping)
            owner->DisableWeapon();
        else
            owner->EnableWeapon();
    }
    if (controller_) controller_->SetEnabled(!zipping);
}

void FirstPersonController::SetIsFlyMode(bool flying) {
    isFlyMode_ = flying;
    // FlyModeMovement writes the transform itself, so the controller is kept off while flying.
    if (controller_) controller_->SetEnabled(!flying);
}

engine::Vector3 FirstPersonController::GetPlayerRotation() const {
    return playerCameraControl ? playerCameraControl->GetPlayerRotation() : engine::Vector3{};
}

void FirstPersonController::SetRotation(const engine::Vector3& rotation) {
    if (playerCameraControl) playerCameraControl->SetPlayerRotation(rotation);
}

void FirstPersonController::OnDisableCallback() {
    prevGroundHit = {};
    if (playerCameraControl) playerCameraControl->DisableLookCork();
    if (Torvane::GameManager* manager = Torvane::GameManager::Instance()) {
        manager->SetMenuCameraRigEnabled(true);
        if (WeatherManager* weather = WeatherManager::Instance())
            if (weather->sunReflections) weather->sunReflections->SetActive(false);
    }
    HideBuildingHint();
}

void FirstPersonController::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (stream.isWriting()) {
        stream.SendNext(onDovo);
        stream.SendNext(isInBed);
        return;
    }
    // Both flags are read, in the order they were sent, before either is stored, so an incomplete
    // update changes nothing.
    const std::optional<bool> receivedOnDovo = stream.ReceiveNext<bool>();
    const std::optional<bool> receivedInBed = stream.ReceiveNext<bool>();
    if (!receivedOnDovo || !receivedInBed) {
        engine::LogWarning("A body update without its two flags was dropped", this);
        return;
    }
    onDovo = *receivedOnDovo;
    isInBed = *receivedInBed;
}
