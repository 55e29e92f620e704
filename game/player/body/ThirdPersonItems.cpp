/*
 * Hangs a player's tools on the anchors of one third-person hand and later returns them to their
 * first-person views. A table pairs each anchor with the item it carries, and both directions walk
 * it, skipping pairs that lack either side. The hook and the rod floats are handled apart, because
 * the hook also swaps its hand, rope points and state, and a float may be off its rod. Views saved
 * on the way out are what the way back applies, so the third-person move has to come first for an
 * item to return.
 */
#include "game/player/body/ThirdPersonItems.hpp"

#include <array>

#include "engine/core/SceneObject.hpp"
#include "game/player/Player.hpp"
#include "game/utils/extensions/z_EntityExtension.hpp"

namespace {

using Anchor = engine::Ref<engine::Transform> ThirdPersonItems::*;
using ItemOf = engine::Transform* (*)(const Player&, bool rightHand);

// Each Player member gets its own instance, and all of them share the one ItemOf signature the
// table needs. An empty reference gives null, which callers skip.
template <auto Part>
engine::Transform* PartOf(const Player& player, bool /*rightHand*/) {
    const auto& part = player.*Part;
    return part ? &part->transform() : nullptr;
}

// The right knuckle is the tool itself, the left one its second object.
engine::Transform* KnukleOf(const Player& player, bool rightHand) {
    if (!player.knukle) return nullptr;
    if (rightHand) return &player.knukle->transform();
    return player.knukle->leftHandKnukle ? &player.knukle->leftHandKnukle->transform() : nullptr;
}

// Holds a member pointer and a function rather than objects, so one constant table serves every
// hand and player; both are resolved at the time of the call.
struct Pairing {
    Anchor anchor;
    ItemOf item;
};

// Every anchor but the hook's and the player's item it carries.
constexpr std::array kPairings{
    Pairing{&ThirdPersonItems::axe, PartOf<&Player::axe>},
    Pairing{&ThirdPersonItems::hammer, PartOf<&Player::hammer>},
    Pairing{&ThirdPersonItems::spear, PartOf<&Player::spear>},
    Pairing{&ThirdPersonItems::metalSpear, PartOf<&Player::metalSpear>},
    Pairing{&ThirdPersonItems::fishingRod, PartOf<&Player::fishingRod>},
    Pairing{&ThirdPersonItems::metalMetalFishingRod, PartOf<&Player::metalMetalFishingRod>},
    Pairing{&ThirdPersonItems::signalPistol, PartOf<&Player::signalPistol>},
    Pairing{&ThirdPersonItems::bow, PartOf<&Player::bow>},
    Pairing{&ThirdPersonItems::extinguisher, PartOf<&Player::extinguisher>},
    Pairing{&ThirdPersonItems::compas, PartOf<&Player::compas>},
    Pairing{&ThirdPersonItems::flashlight, PartOf<&Player::flashlight>},
    Pairing{&ThirdPersonItems::bait, PartOf<&Player::bait>},
    Pairing{&ThirdPersonItems::baitPoison, PartOf<&Player::baitPoison>},
    Pairing{&ThirdPersonItems::Crossbow, PartOf<&Player::crossbow>},
    Pairing{&ThirdPersonItems::Katana, PartOf<&Player::katana>},
    Pairing{&ThirdPersonItems::Knukle, KnukleOf},
    Pairing{&ThirdPersonItems::Mace, PartOf<&Player::mace>},
    Pairing{&ThirdPersonItems::ThrowingAxe, PartOf<&Player::throwingAxe>},
    Pairing{&ThirdPersonItems::Whip, PartOf<&Player::whip>},
    Pairing{&ThirdPersonItems::Brush, PartOf<&Player::brush>},
    Pairing{&ThirdPersonItems::Pickaxe, PartOf<&Player::pickAxe>},
    Pairing{&ThirdPersonItems::bottleWater, PartOf<&Player::bottleWater>},
    Pairing{&ThirdPersonItems::cannedFoodHand, PartOf<&Player::cannedFoodHand>},
    Pairing{&ThirdPersonItems::CoockedPotato, PartOf<&Player::CoockedPotato>},
    Pairing{&ThirdPersonItems::bread, PartOf<&Player::bread>},
    Pairing{&ThirdPersonItems::SharkMeet, PartOf<&Player::SharkMeet>},
    Pairing{&ThirdPersonItems::CoconatOpen, PartOf<&Player::CoconatOpen>},
    Pairing{&ThirdPersonItems::Carrot, PartOf<&Player::Carrot>},
    Pairing{&ThirdPersonItems::Cabbage, PartOf<&Player::Cabbage>},
    Pairing{&ThirdPersonItems::FishMeet, PartOf<&Player::FishMeet>},
    Pairing{&ThirdPersonItems::bucket, PartOf<&Player::bucket>},
    Pairing{&ThirdPersonItems::cupWater, PartOf<&Player::cupWater>},
    Pairing{&ThirdPersonItems::bandage, PartOf<&Player::Bandage>},
};

// The floats of the rods that have an anchor.
template <class Visit>
void ForEachRodFloat(const ThirdPersonItems& items, const Player& player, Visit&& visit) {
    const std::pair<bool, const FishingRod*> rods[] = {
        {static_cast<bool>(items.fishingRod), player.fishingRod.get()},
        {static_cast<bool>(items.metalMetalFishingRod), player.metalMetalFishingRod.get()}};
    // A hand without an anchor for a rod leaves that rod's float alone.
    for (const auto& [anchored, rod] : rods)
        if (anchored && rod && rod->cork) visit(*rod->cork);
}

}  // namespace

// try_emplace keeps the first view saved for an item. A second move to third person in a row
// therefore cannot overwrite the first-person view with the pose on the anchor.
void ThirdPersonItems::SaveView(engine::Transform& source) {
    transform2view_.try_emplace(&source, TransformLocalView::From(source));
}

// An item that was never saved is left as it is.
void ThirdPersonItems::ApplyView(engine::Transform& source) {
    if (const auto found = transform2view_.find(&source); found != transform2view_.end())
        found->second.ApplyTo(source);
}

void ThirdPersonItems::SetTreeLayer(int layer) {
    // Names the PvP weapon trigger layer as one to keep; the separate calls for floats and the
    // hook pass no such list.
    const int kept[] = {PvPWeaponTriggerLayer};
    z_EntityExtension::SetLayerRecursively(gameObject(), layer, kept);
}

void ThirdPersonItems::ReparentToThirdPerson(Player& player) {
    HookToThirdPerson(player);
    for (const Pairing& pairing : kPairings) {
        engine::Transform* anchor = (this->*pairing.anchor).get();
        // The hand matters only for the knuckles, where left and right are different objects.
        engine::Transform* item = pairing.item(player, IsRightHand);
        if (!anchor || !item) continue;
        SaveView(*item);
        // False keeps the local pose instead of the world pose, so the item follows its anchor.
        item->SetParent(anchor, false);
    }
    // A float lying on the water has no parent, so the tree call below would not reach it.
    ForEachRodFloat(*this, player, [this](engine::Transform& cork) {
        z_EntityExtension::SetLayerRecursively(cork.gameObject(), DefaultLayer);
    });
    // Switches off the anchor object itself, not the bandage item hung on it.
    if (bandage) bandage->gameObject().SetActive(false);
    // Comes after the reparenting, so items now hanging below this object take the default layer
    // too.
    SetTreeLayer(DefaultLayer);
}

void ThirdPersonItems::ReparentToFirstPerson(Player& player) {
    // Comes before the items leave, while those below this object can still be reached through its
    // tree.
    SetTreeLayer(HandWeaponLayer);
    HookToFirstPerson(player);
    for (const Pairing& pairing : kPairings) {
        engine::Transform* item = pairing.item(player, IsRightHand);
        // Uses the same anchor test as the way out, so only items this hand could have taken are
        // restored.
        if ((this->*pairing.anchor) && item) ApplyView(*item);
    }
    ForEachRodFloat(*this, player, [this](engine::Transform& cork) {
        z_EntityExtension::SetLayerRecursively(cork.gameObject(), HandWeaponLayer);
        // Only a float detached from its rod gets the water scale; an attached one keeps its own.
        if (!cork.parent()) cork.SetLocalScale(engine::Vector3(kFloatOnWaterScale));
    });
}

void ThirdPersonItems::HookToThirdPerson(Player& player) {
    if (!hook || !player.hook) return;
    ::Hook& tool = *player.hook;
    // Saved before the parent and scale change below. The hand and rope fields are not part of
    // this view; the way back takes them from firstLookHookData.
    SaveView(tool.transform());
    tool.transform().SetParent(hook.get(), false);
    tool.transform().SetLocalScale(engine::Vector3(1.0f));
    tool.hand = hook;
    tool.ropePosZ = hookRopePosZ;
    // Both rest positions start from the anchor's local position; without that anchor they keep
    // their previous values.
    if (hookRopePosZ) tool.RopePosZInit = tool.RopePosZRopeCatch = hookRopePosZ->localPosition();
    if (tool.lr) tool.lr->gameObject().SetLayer(DefaultLayer);
    // The hand and rope fields are already switched, so the reset and the state change run against
    // the third-person hand.
    tool.ResetHook();
    // A hook in state None stays there, while any other state is forced to Idle.
    if (tool.currentState != HookState::None) tool.ChangeStateForce(HookState::Idle);
}

void ThirdPersonItems::HookToFirstPerson(Player& player) {
    if (!hook || !player.hook) return;
    ::Hook& tool = *player.hook;
    ApplyView(tool.transform());
    const FirstLookHookData& first = tool.firstLookHookData;
    // These four fields undo what the move to third person replaced, and must be back before
    // ResetHook runs.
    tool.hand = first.hand;
    tool.ropePosZ = first.ropePosZ;
    tool.RopePosZInit = first.RopePosZInit;
    tool.RopePosZRopeCatch = first.RopePosZRopeCatch;
    if (tool.lr) tool.lr->gameObject().SetLayer(HandWeaponLayer);
    z_EntityExtension::SetLayerRecursively(tool.gameObject(), HandWeaponLayer);
    tool.ResetHook();
    // Forces Idle from every state, None included, unlike the move to third person.
    tool.ChangeStateForce(HookState::Idle);
    // Set last, so the hook ends at unit scale whatever the earlier steps left.
    tool.transform().SetLocalScale(engine::Vector3(1.0f));
}
