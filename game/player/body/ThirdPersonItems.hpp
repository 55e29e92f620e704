#pragma once

#include <map>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/player/body/TransformLocalView.hpp"

class Player;

// The anchors of a body model's hand for the player's tools and hand items. Moving to third person
// hangs every item with an anchor on it, recording its first-person place once; moving back restores
// that first place. An anchor that is not set is skipped.
class ThirdPersonItems : public engine::Behaviour {
public:
    static constexpr float kFloatOnWaterScale = 0.02718901f;

    int DefaultLayer = 0;            // the items' layer while they hang on the body
    int HandWeaponLayer = 21;        // and while they are in first person
    int PvPWeaponTriggerLayer = 24;  // objects on it keep their layer
    bool IsRightHand = false;        // the right knuckle, else the left one

    engine::Ref<engine::Transform> hook, hookRopePosZ;
    engine::Ref<engine::Transform> axe, hammer, spear, metalSpear, fishingRod, metalMetalFishingRod,
        signalPistol, bow, extinguisher, compas, flashlight, bait, baitPoison, Crossbow, Katana, Knukle, Mace,
        ThrowingAxe, Whip, Brush, Pickaxe;
    engine::Ref<engine::Transform> bottleWater, cannedFoodHand, CoockedPotato, bread, SharkMeet, CoconatOpen,
        Carrot, Cabbage, FishMeet, bucket, cupWater, bandage;

    void ReparentToThirdPerson(Player& player);
    void ReparentToFirstPerson(Player& player);
    // Records the source's place unless one is recorded already.
    void SaveView(engine::Transform& source);
    // Puts the source back in its recorded place; nothing without one.
    void ApplyView(engine::Transform& source);

private:
    void HookToThirdPerson(Player& player);
    void HookToFirstPerson(Player& player);
    void SetTreeLayer(int layer);

    std::map<const engine::Transform*, TransformLocalView> transform2view_;
};
