#pragma once

#include <string>

#include "engine/audio/EventInstance.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/customization/CustomizationItem.hpp"
#include "game/customization/SexPlayerType.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/player/models/PlayerHandsCustomization.hpp"
#include "game/weapons/BaseWeapon.hpp"
#include "game/weapons/HookConfiguration.hpp"
#include "game/weapons/HookState.hpp"
#include "game/weapons/hook/HookAnimatorBridge.hpp"
#include "game/weapons/hook/HookView.hpp"

class ActiveItem;

namespace engine {
class NetworkView;
}

// The hook's first-person hand and rope end, swapped back in when the view returns to first person.
struct FirstLookHookData {
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> ropePosZ;
    engine::Vector3 RopePosZInit{-0.168f, -0.4f, -0.297f};
    engine::Vector3 RopePosZRopeCatch{-0.168f, -6.1f, -0.297f};
};

// The hook on a rope: swung to build up force, thrown into the sea, pulled back; a floating object
// it touches is caught and reeled in to the raft.
class Hook final : public Torvane::Weapons::PlayerBaseWeapon, public engine::RpcReceiver {
public:
    static constexpr float HOOK_HAND_DISTANCE = 1.1f;
    static constexpr float kMaxForce = 10.0f;
    static constexpr float kThrowForce = 2.0f;     // a release needs more than this to throw
    static constexpr float kPreThrowTime = 0.25f;  // wind-up before the release
    static constexpr float kPostThrowTime = 0.5f;  // flight before the pull
    static constexpr float kReleaseDelay = 0.8f;   // a released catch is forgotten after this

    HookState currentState = HookState::None;
    HookState prevState = HookState::None;
    bool death = false;
    float force = 0.0f;
    engine::Ref<engine::Transform> hand;  // where the hook rests
    engine::Ref<engine::Transform> handFinder;
    engine::Ref<engine::Rigidbody> handFinderRB;
    engine::Ref<engine::Transform> hookTarget;  // the aim point of a throw, ahead of the camera
    bool inHand = true;
    engine::Ref<engine::LineRenderer> lr;
    engine::Ref<engine::Transform> ropePosL, ropePosR, ropePosZ;
    engine::Vector3 RopePosZInit{-0.168f, -0.4f, -0.297f};
    engine::Vector3 RopePosZRopeCatch{-0.168f, -6.1f, -0.297f};
    float throwTimer = 0.0f;
    engine::Vector3 initPosition{0.0f};
    engine::Quaternion initRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::BoxCollider> meshCollider;
    engine::Ref<engine::Rigidbody> cachedRB;
    engine::Ref<WaterFloating> hookedItem;  // set by the floating object when it is caught
    bool handL = false, handR = false;
    bool ropeIsPlaying = false;
    engine::Vector3 rightToTop{0.0f, -90.0f, 90.0f};
    engine::Quaternion rightToUpQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Transform> lookAtTarget;
    bool lookAt = false;
    bool isPullingLast = false;
    engine::Ref<engine::Transform> lastParent;
    engine::Ref<engine::NetworkView> netView;
    FirstLookHookData firstLookHookData;
    engine::Ref<HookView> _hookView;
    engine::Ref<HookConfiguration> normalConfiguration;
    engine::Ref<HookConfiguration> durableConfiguration;
    engine::Ref<HookConfiguration> hookConfiguration;  // the one in use
    engine::Ref<Scripts::Weapons::Hook::HookAnimatorBridge> _animatorBridge;
    CustomizationItem _selectedSkin{};
    bool _isStrong = false;
    engine::Ref<Torvane::PlayerHookCustomization> _playerHookCustomization;

    const engine::RpcTableBase& rpcTable() const override;

    // Takes the durable or the normal hook into the hand.
    void OnActivate(bool isStrong);
    void OnActivate() override;
    void Initialize() override;
    void OnDeactivate() override;
    void OnWelcomeBeginAnim() override;
    void OnWelcomeEndAnim() override;

    // Back to the rest values.
    void ResetHook();
    // Recalls the hook to the hand, worn when `damagedHook`.
    void PickupHook(bool damagedHook);
    // Detaches the hook to fly freely; attaches it to a caught object.
    void UnParent();
    void SetParent(engine::Transform& parent);
    void RPC_SetParentHand();
    void RPC_UnParent();
    // Animation events: the rope moves to the left or the right hand.
    void SetHandL();
    void SetHandR();
    void OnChangeSexPlayer(SexPlayerType sex);
    void SetHookSkin(const CustomizationItem& item, SexPlayerType sex);
    // Changes only to another state; the forced change always runs the state's entry.
    void ChangeState(HookState state);
    void ChangeStateForce(HookState state);
    ActiveItem* activeSlot();
    void ResetHookedItem();
    void UnPullingHookedItem();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // The hook's owning client: the owner of its view, else the local player's hook.
    bool IsOwner();
    bool SendsToOthers();
    bool OwnerStands();
    bool OwnerOnRaft();
    bool HookInput(bool& down, bool& up);
    void SetBodyKinematic(bool kinematic);
    void SetColliderOn(bool on);
    void ReturnToHand();
    void LookToHook(bool look);
    void StopRopeSound(bool fade);
    void ReleaseHookedItem();
    void DrawRopeInHand();
    void DrawRopeSwing();
    void DrawRopeOut(engine::Transform* middle);
    engine::Transform* PullHand();
    bool CanThrow();
    void UpdateState(bool hookDown, bool hookHeld, bool hookUp);
    void UpdateIdle(bool hookDown);
    void UpdateSwing(bool hookHeld, bool hookUp);
    void UpdateRopePull(bool hookHeld);
    void BlendArmTowardCamera(float t);
    void Throw();

    engine::EventInstance ropeSound_;
    bool hookForcedHeld_ = false;  // a caught object is reeled in as if the hook input were held
};
