#pragma once

#include <string>

#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "game/customization/CustomizationItem.hpp"
#include "game/customization/SexPlayerType.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/player/models/PlayerHandsCustomization.hpp"
#include "game/weapons/HeldTool.hpp"
#include "game/weapons/HookConfiguration.hpp"

#define HOOK_STATES(X) \
    X(None, 0)         \
    X(Idle, 1)         \
    X(Swing, 2)        \
    X(PreThrow, 3)     \
    X(Throw, 4)        \
    X(PostThrow, 5)    \
    X(RopePull, 6)     \
    X(Die, 7)          \
    X(WelcomeTradeDovo, 8)
DRIFTWOOD_ENUM(HookState, int32_t, HOOK_STATES)
#undef HOOK_STATES

// The hook's first-person hand and rope end, swapped back in when the view returns to first person.
struct FirstLookHookData {
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> ropePosZ;
    engine::Vector3 RopePosZInit{-0.168f, -0.4f, -0.297f};
    engine::Vector3 RopePosZRopeCatch{-0.168f, -6.1f, -0.297f};
};

// The hook on a rope, as far as the player's root and pausing and resuming play handle it.
class Hook final : public HeldTool {
public:
    bool inHand = true;
    bool death = false;
    bool isInitialized = false;
    bool isDurable = false;                                 // the strong hook is in hand
    engine::Ref<engine::Transform> hand;                    // the parent of the hook while it is not thrown
    engine::Ref<engine::Transform> ropePosZ;                // the rope's end
    engine::Vector3 RopePosZInit{-0.168f, -0.4f, -0.297f};  // the rope end while in hand
    engine::Vector3 RopePosZRopeCatch{-0.168f, -6.1f, -0.297f};  // and while out
    engine::Ref<engine::SceneObject> lr;                         // the line
    FirstLookHookData firstLookHookData;
    HookState currentState = HookState::None;
    bool ropeInRightHand = true;
    engine::Ref<Torvane::PlayerHookCustomization> hookCustomization;
    engine::Ref<HookConfiguration> hookConfiguration;  // the one in use
    engine::Ref<WaterFloating> hookedItem;             // the caught floating object
    std::string currentSkinId;                         // the skin chosen for the normal hook

    using HeldTool::OnActivate;
    // Takes the plain or the strong hook into the hand; the arms switch to its pose.
    void OnActivate(bool durable);
    // Brings a thrown hook back to the hand.
    void PickupHook(bool /*damagedHook*/) { inHand = true; }
    // Attaches the hook to a caught object; detaches it to fly freely.
    void SetParent(engine::Transform& parent) { transform().SetParent(&parent); }
    void UnParent() { transform().SetParent(nullptr); }
    void OnChangeSexPlayer(SexPlayerType sex) {
        if (hookCustomization) hookCustomization->currentSexPlayerType = sex;
    }
    // Shows a skin on the normal hook when the item changes the hook and is of the owner's sex.
    void SetHookSkin(const CustomizationItem& item, SexPlayerType sex);
    // Which hand holds the rope.
    void SetHandL() { ropeInRightHand = false; }
    void SetHandR() { ropeInRightHand = true; }
    // Sets the state and runs its entry: None puts the hook in hand and hides it; Idle rests it.
    void ChangeStateForce(HookState state);
    // Back in the hand, at rest.
    void ResetHook() {
        inHand = true;
        death = false;
    }
};
