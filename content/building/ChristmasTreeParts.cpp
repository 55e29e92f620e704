/*
 * Equips a Christmas tree piece with its tree component, toys, present places and use point, and
 * leaves other pieces untouched. The piece and the tree component refer to each other, and the use
 * point refers to the piece. Toys and presents are stored in index order and start inactive.
 */
#include "content/building/ChristmasTreeParts.hpp"

#include <bit>
#include <cmath>
#include <numbers>
#include <string>

#include "content/building/DeviceParts.hpp"
#include "content/world/RandomRewardContent.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/devices/christmas/ChristmasTreeBaseBuilding.hpp"
#include "game/devices/christmas/ChristmasTreeInteractionObject.hpp"
#include "game/items/ChristmasTreePickable.hpp"
#include "game/items/SlotModel.hpp"
#include "game/utils/generated/z_Layers.hpp"

namespace content {
namespace {

using Torvane::ItemType;

constexpr int kToys = 5;
// Tied to the toy count, so adding a toy adds a place for a present.
constexpr int kPresentPlaces = kToys + 1;
constexpr int32_t kGiftShellPearls = 25;
constexpr float kPresentRing = 0.8f;  // presents lie around the trunk
constexpr float kPresentSize = 0.35f;

// Spreads count points evenly on a circle; count must not be 0. Index 1 of 6 at radius 0.8 lies at
// 60 degrees, about x 0.4 and z 0.69.
engine::Vector3 AroundTrunk(int index, int count, float radius, float height) {
    const float angle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
    return engine::Vector3{radius * std::cos(angle), height, radius * std::sin(angle)};
}

engine::Ref<engine::SceneObject> PresentPlace(engine::SceneObject& root, int index) {
    engine::SceneObject& object = Part(root, "Present_" + std::to_string(index),
                                       AroundTrunk(index, kPresentPlaces, kPresentRing, 0.15f));
    // The enum value is a bit mask while SetLayer takes a layer number, so the position of the
    // lowest set bit is passed: a mask of 8 gives layer 3.
    object.SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmPickable)));
    object.SetTag("Pickable");
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(engine::Vector3{kPresentSize});
    box.SetIsTrigger(true);
    object.AddComponent<Torvane::UI::Slots::SlotModel>().Init(0);
    auto& gift = object.AddComponent<ChristmasTreePickable>();
    gift.gift.spawnedItems = {RandomItemReward(ItemType::Cookie, 1, 3),
                              RandomItemReward(ItemType::ChristmasTreeToy, 1, 1)};
    gift.gift.countShellPearl = kGiftShellPearls;
    // Hidden last, once the collider, slot and gift are in place.
    object.SetActive(false);
    return object;
}

}  // namespace

void AddChristmasTreeParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece) {
    // The cast yields null for other kinds of piece, and the return comes before anything is added
    // to the root.
    auto* treePiece = dynamic_cast<Torvane::Building::ChristmasTreeBaseBuilding*>(&piece);
    if (!treePiece) return;
    auto& tree = Part(root, "Tree", engine::Vector3{0.0f}).AddComponent<ChristmasTree>();
    tree.building = piece;
    // The toys wind up the tree, each 72 degrees further round and 0.25 higher, from height 0.6 to
    // 1.6.
    for (int i = 0; i < kToys; ++i)
        tree.toys.push_back(Shown(root, "Toy_" + std::to_string(i),
                                  AroundTrunk(i, kToys, 0.35f, 0.6f + 0.25f * static_cast<float>(i))));
    for (int i = 0; i < kPresentPlaces; ++i) {
        PresentChristmasData place;
        place.obj = PresentPlace(root, i);
        tree.presents.push_back(std::move(place));
    }
    // The link back from the piece; tree.building above is the other direction.
    treePiece->ChristmasTree = tree;
    auto& use =
        UsePoint(root, "TreeUse", engine::Vector3{0.0f}).AddComponent<ChristmasTreeInteractionObject>();
    use.tree = *treePiece;
    use.distanceInteract = 3.0f;
}

}  // namespace content
