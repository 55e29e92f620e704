#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/ViewStream.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "game/player/PlayerCameraControl.hpp"

class Player;

namespace engine {
class NetworkView;
}

// The player's body mover: walking and sprinting, jumps and trampoline bounces, swimming, ladders,
// creative flight, zip lines, lifts, teleports and the footstep sounds of the ground underfoot. Only
// the owner of the player object moves it; the other peers get its pose from the transform view and
// the on-raft and in-bed flags from this component's stream.
class FirstPersonController : public engine::Behaviour,
                              public engine::StreamObserver,
                              public engine::ControllerColliderHitReceiver {
public:
    static constexpr float MAX_SPEED = 3.0f;

    // A ground object and its world position when it was last seen underfoot.
    struct GroundHit {
        engine::Ref<engine::SceneObject> object;
        engine::Vector3 position{0.0f};
    };

    // Tuning set on the object template.
    bool m_IsWalking = true;
    float m_RunstepLenghten = 1.0f;
    float m_JumpSpeed = 5.0f;
    float m_StickToGroundForce = 10.0f;
    float m_GravityMultiplier = 2.0f;
    float m_StepInterval = 5.0f;
    float waterLevelY = 0.0f;                 // below this height the body swims
    float _maxSpeedClimbingDistance = 0.05f;  // climb height per frame that counts as full speed

    float sprintIntertia = 5.0f;  // per second
    float skinWidthOnDovo = 0.16f;
    float radiusOnDovo = 0.3f;
    engine::Vector3 normalPlane{0.0f, 1.0f, 0.0f};
    engine::Vector3 downDir{0.0f, -1.0f, 0.0f};
    float _stepJumpMultiplayerTrampoline = 0.5f;
    float _maxMultiplayerJumpTrampoline = 2.0f;
    int32_t _minJumpTrampoline = 1;

    engine::Vector2 moveInput{0.0f};
    engine::Vector3 targetDirection{0.0f};
    engine::Vector3 m_MoveDir{0.0f};
    bool m_Jump = false;
    bool m_Jumping = false;
    bool m_PreviouslyGrounded = false;
    bool jumpStart = false;
    bool jumpEnd = false;
    float lastJumpYPos = 0.0f;
    float m_StepCycle = 0.0f;
    float m_NextStep = 0.0f;
    bool isSprinting = false;
    float forceSprint = 0.0f;  // the sprint blend, 0 to 1
    bool _alwaysRun = false;

    bool onDovo = true;  // not swimming
    bool isSwimming = false;
    bool isInBed = false;
    bool isClimbing = false;
    float timerStopSwiming = 0.0f;
    bool isPvP = false;

    bool _inTrampolineZone = false;
    float _jumpMultiplayerTrampoline = 1.0f;
    bool _canMultiplayJump = true;
    bool _successJumpMult = false;

    GroundHit groundHit;
    GroundHit prevGroundHit;

    engine::Ref<::PlayerCameraControl> playerCameraControl;
    engine::Ref<engine::Collider> PvPDamageTrigger;  // what PvP weapons hit
    engine::Ref<engine::SceneObject> PvPFlag;
    engine::Ref<engine::Transform> PointView;             // seat anchor, first person
    engine::Ref<engine::Transform> ThirdPersonPointView;  // seat anchor, third person

    Player* PlayerOwner() const;
    int32_t ViewID() const;
    bool hasPvPFlag() const { return PvPFlag && PvPFlag->activeInHierarchy(); }

    bool IsZipping() const { return isZipping_; }
    // Riding stops the body's rigid body and the held weapon; the collider is on exactly while not riding.
    void SetIsZipping(bool zipping);
    bool IsFlyMode() const { return isFlyMode_; }
    // The collider is off while flying.
    void SetIsFlyMode(bool flying);
    bool BlockMovement() const { return blockMovement_; }
    void SetBlockMovement(bool block) { blockMovement_ = block; }

    // Teleports the body; off the raft the swim ends.
    void WarpToPosition(const engine::Vector3& position);
    // Moves the body when the position differs from the current one.
    void SetPosition(const engine::Vector3& position);

    void StartSwimming();
    void StopSwimming();
    // Out of the water onto the raft: height 2, a little ahead of the body's facing.
    void ClimbToDovo();
    void SetClimbing(bool climbing);
    void OnEnterTrampolineZone() { _inTrampolineZone = true; }
    void OnExitTrampolineZone() { _inTrampolineZone = false; }
    // Metres per second for the situation.
    float GetMaxSpeed() const;
    engine::Vector3 GetPlayerRotation() const;
    void SetRotation(const engine::Vector3& rotation);
    void PlayLandingSound();
    void UpdateSprintForce(float deltaTime);
    // The body went away: the pause rig comes back and the building hint goes.
    void OnDisableCallback();

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool IsOwner() const;
    bool IsGrounded() const;
    float DeltaTime() const;
    void FitColliderShape();
    // The speed of this frame's input.
    float GetInput();
    void NormalMovement(float speed, float deltaTime);
    void SwimmingMovement(float speed, float deltaTime);
    void FlyModeMovement(float speed, float deltaTime);
    void ClimbingMovement(float speed, float deltaTime);
    engine::Vector3 FreeVelocity(float speed) const;
    void FollowRisingGround();
    void StartJump(float jumpSpeed);
    void UpdateJumpAnimation();
    void UpdateJumpAndLanding();
    void ProgressStepCycle(float speed, float deltaTime);
    void PlayFootstepSoundByGround(bool isLanding);
    void ResetMoveAnimations();
    void OnAlwaysRunChanged(bool alwaysRun) { _alwaysRun = alwaysRun; }

    engine::Ref<engine::NetworkView> view_;
    engine::Ref<engine::CharacterController> controller_;
    mutable engine::Ref<Player> playerOwner_;
    engine::Ref<engine::Collider> pendingGround_;
    std::array<engine::RaycastHit, 2> groundHits_{};
    engine::Vector3 _lastPlayerPos{0.0f};
    bool isZipping_ = false;
    bool isFlyMode_ = false;
    bool blockMovement_ = false;
    bool jumpAnimationOn_ = false;
};
