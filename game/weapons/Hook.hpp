#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/customization/CustomizationItem.hpp"
#include "game/customization/SexPlayerType.hpp"
#include "game/player/models/PlayerHandsCustomization.hpp"
#include "game/weapons/HeldTool.hpp"

// The hook on a rope, as far as the player's root and pausing and resuming play handle it.
class Hook final : public HeldTool {
public:
    bool inHand = true;
    bool death = false;
    bool isInitialized = false;
    bool isDurable = false;               // the strong hook is in hand
    engine::Ref<engine::Transform> hand;  // the parent of the hook while it is not thrown
    bool ropeInRightHand = true;
    engine::Ref<Torvane::PlayerHookCustomization> hookCustomization;
    std::string currentSkinId;  // the skin chosen for the normal hook

    using HeldTool::OnActivate;
    // Takes the plain or the strong hook into the hand; the arms switch to its pose.
    void OnActivate(bool durable);
    // Brings a thrown hook back to the hand.
    void PickupHook(bool /*damagedHook*/) { inHand = true; }
    void OnChangeSexPlayer(SexPlayerType sex) {
        if (hookCustomization) hookCustomization->currentSexPlayerType = sex;
    }
    // Shows a skin on the normal hook when the item changes the hook and is of the owner's sex.
    void SetHookSkin(const CustomizationItem& item, SexPlayerType sex);
    // Which hand holds the rope.
    void SetHandL() { ropeInRightHand = false; }
    void SetHandR() { ropeInRightHand = true; }
    // Back in the hand, at rest.
    void ResetHook() {
        inHand = true;
        death = false;
    }
};
