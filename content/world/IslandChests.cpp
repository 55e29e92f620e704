/*
 * Places an island's treasure chests and, on larger islands, a broken raft that takes resources.
 * PlanOf picks the locks by size, AddIslandChests spreads the chests evenly on a ring, and
 * AddChest gives each one its storage, its lock and, where the plan names one, a key. Places are
 * worked out relative to the island's root and set on the ground by OnGround, so the "Terrain"
 * child must be built first.
 */
#include "content/world/IslandChests.hpp"

#include <bit>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "content/building/DeviceParts.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/TerrainData.hpp"
#include "game/devices/storage/ChestPuzzleGameInteractionObject.hpp"
#include "game/devices/storage/QuestLockChestInteractionObject.hpp"
#include "game/devices/storage/QuestLockKeyChestInteractionObject.hpp"
#include "game/items/KeyDoorPickable.hpp"
#include "game/items/SlotModel.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/world/quests/QuestResourceInteractionObject.hpp"

namespace content {
namespace {

using IslandSize = IslandRouteListData::IslandSize;
using Torvane::ItemType;

constexpr int32_t kChestCells = 10;
// Chests stand on a ring around the hill, at this share of the terrain's half width.
constexpr float kChestRing = 0.35f;
// A key lies this far towards the beach from its chest.
constexpr float kKeyOffset = 4.0f;
// The broken raft lies on the land east of the beach, at this share of the terrain's half width.
constexpr float kBrokenRaftRing = 0.45f;
const engine::Vector3 kBarrierSize{6.0f, 3.0f, 0.5f};

enum class Lock { Puzzle, Code, Key };

// AddLock reads code only for Lock::Code and key only for Lock::Key, but AddChest lays out a key
// whenever key is not None, so a row should set only the field that belongs to its lock.
struct ChestPlan {
    Lock lock;
    const char* code = "";
    ItemType key = ItemType::None;
};

std::vector<ChestPlan> PlanOf(IslandSize size) {
    switch (size) {
        case IslandSize::Large:
            return {
                {Lock::Puzzle}, {Lock::Puzzle}, {Lock::Code, "271828"}, {Lock::Key, "", ItemType::KeyDoor2}};
        case IslandSize::Medium:
            return {{Lock::Puzzle}, {Lock::Code, "314159"}, {Lock::Key, "", ItemType::KeyDoor1}};
        default:
            return {{Lock::Puzzle}, {Lock::Key, "", ItemType::KeyDoor1}};
    }
}

// The ground below the place (x, z relative to the root) on the island's terrain.
engine::Vector3 OnGround(engine::SceneObject& root, float x, float z) {
    engine::Transform* terrain = root.transform().Find("Terrain");
    auto* collider = terrain ? terrain->gameObject().GetComponent<engine::TerrainCollider>() : nullptr;
    // Without a terrain the place falls back to sea level, y = 0, and keeps its x and z.
    if (!collider) return {x, 0.0f, z};
    const engine::Vector3 origin = terrain->localPosition();
    float height = 0.0f;
    engine::Vector3 normal{};
    // Subtracting the terrain's offset turns root coordinates into terrain ones: with the offset
    // at -35, x = 12.25 becomes 47.25. The offset's y is added back below, as the sampled height
    // counts from the terrain's base.
    collider->terrainData()->SampleLocal(x - origin.x, z - origin.z, height, normal);
    return {x, origin.y + height, z};
}

IslandChestInteractionObject& AddLock(engine::SceneObject& chest, const ChestPlan& plan) {
    switch (plan.lock) {
        case Lock::Code: {
            auto& lock = chest.AddComponent<QuestLockChestInteractionObject>();
            lock.code = plan.code;
            return lock;
        }
        case Lock::Key: {
            auto& lock = chest.AddComponent<QuestLockKeyChestInteractionObject>();
            lock.needItemPlayerInventory = plan.key;
            return lock;
        }
        default:
            return chest.AddComponent<ChestPuzzleGameInteractionObject>();
    }
}

void AddKey(engine::SceneObject& root, ItemType key, const engine::Vector3& at) {
    engine::SceneObject& object = engine::SceneObject::Create("Key_" + std::string(engine::EnumName(key)));
    object.transform().SetParent(&root.transform(), false);
    // Set after parenting, so the place counts from the parent and not from the world's origin.
    object.transform().SetLocalPosition(at);
    // The layer constant is a bit mask while SetLayer takes an index, so the position of its
    // lowest set bit is passed; a mask of 256 would give layer 8.
    object.SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmPickable)));
    object.SetTag("Pickable");
    auto& sphere = object.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.3f);
    sphere.SetIsTrigger(true);
    object.AddComponent<KeyDoorPickable>().keyType = key;
}

void AddChest(engine::SceneObject& island, engine::SceneObject& parent, const ChestPlan& plan, int index,
              const engine::Vector3& at) {
    engine::SceneObject& chest = UsePoint(parent, "IslandChest_" + std::to_string(index), at);
    auto& storage = chest.AddComponent<::Chest>();
    for (int32_t cell = 0; cell < kChestCells; ++cell) {
        auto& model =
            Part(chest, "Cell" + std::to_string(cell), {}).AddComponent<Torvane::UI::Slots::SlotModel>();
        model.Init(1);
        storage.slots.emplace_back(model);
    }
    // Each lock type comes back as the common base, so the link from lock to storage is made once
    // here for all of them.
    AddLock(chest, plan).Chest = engine::Ref<::Chest>(storage);
    // The key goes 4 towards -z, the beach side, and gets a ground height of its own because the
    // hill slopes between the two places. It hangs under the same parent as the chest, not under
    // the chest itself.
    if (plan.key != ItemType::None) AddKey(parent, plan.key, OnGround(island, at.x, at.z - kKeyOffset));
}

float HalfWidth(engine::SceneObject& root) {
    engine::Transform* terrain = root.transform().Find("Terrain");
    // BuildIsland shifts the terrain by minus half its width, so the negated x offset is the half
    // width. This holds only while the terrain stays centred on the root.
    return terrain ? -terrain->localPosition().x : 35.0f;
}

Torvane::InputItem Input(ItemType type, int32_t count) {
    auto item = std::make_shared<Torvane::UI::Database::BaseItem>();
    item->itemType = type;
    return {item, count};
}

}  // namespace

void AddQuestObjects(engine::SceneObject& root, IslandSize size) {
    if (size != IslandSize::Medium && size != IslandSize::Large) return;
    // On a Medium island the ring is 55 * 0.45 = 24.75, which puts the raft at (24.75, -12.375).
    // That is about 0.5 of the half width from the centre, just inside the 0.55 where the beach
    // begins.
    const float ring = HalfWidth(root) * kBrokenRaftRing;
    engine::SceneObject& raft = UsePoint(root, "BrokenRaft", OnGround(root, ring, -ring / 2.0f));
    auto& restorable = raft.AddComponent<QuestResourceInteractionObject>();
    restorable.InputItems = {Input(ItemType::Planks, 10), Input(ItemType::Rope, 4)};
    // Raising the box by half its height rests its lower face level with the raft's origin. The
    // raft's component keeps a reference to this collider in blockColliders.
    auto& barrier =
        Part(raft, "Barrier", {0.0f, kBarrierSize.y / 2.0f, 2.0f}).AddComponent<engine::BoxCollider>();
    barrier.SetSize(kBarrierSize);
    restorable.blockColliders.emplace_back(barrier);
}

void AddIslandChests(engine::SceneObject& root, IslandSize size) {
    const float halfWidth = HalfWidth(root);
    const std::vector<ChestPlan> plans = PlanOf(size);
    engine::SceneObject& chests = Part(root, "Chests", {});
    for (size_t i = 0; i < plans.size(); ++i) {
        // The chests split a full turn evenly, and sine for x with cosine for z puts chest 0 at
        // +z, away from the beach. On a Large island the radius is 80 * 0.35 = 28, so the four
        // stand at (0, 28), (28, 0), (0, -28) and (-28, 0), the last being the key chest.
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(plans.size());
        const float radius = halfWidth * kChestRing;
        AddChest(root, chests, plans[i], static_cast<int>(i),
                 OnGround(root, radius * std::sin(angle), radius * std::cos(angle)));
    }
}

}  // namespace content
